/*
 * Checks the two text tools behind an edit: YamlPatcher, which changes single places in a YAML
 * text, and UnifiedDiff, which reports changed lines. Both are compared with exact text, so
 * spacing and comments count.
 */
#include "scenetool/unified_diff.h"
#include "scenetool/yaml_patcher.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace scenetool;

TEST(YamlPatcher, AddsKeysToFlowAndBlockMapsAndIntoTheirOwnEntries) {
    const std::string text = "a: {}\nb: {x: 1 }\nc:\n  y: 2   # kept\nd: [1]\n";
    const Node root = Node::Parse(text, "keys.yaml");
    YamlPatcher patcher(text);

    Addition additions;
    additions.At("a").At("new").value = "1";
    additions.At("b").At("z").value = "'two words'";
    // The key y exists already, so its value is replaced and the comment behind it stays.
    additions.At("c").At("y").value = "3";
    // This key is quoted in the result, since a plain ": " would end it early.
    additions.At("c").At("w: v").value = "4";
    // The map has no e, so both additions share one new block at the end.
    additions.At("e").At("f").value = "5";
    additions.At("e").At("g").value = "6";
    patcher.Add(root, additions);
    EXPECT_EQ(patcher.Result(), "a: {new: 1}\nb: {x: 1, z: 'two words' }\nc:\n  y: 3   # kept\n  \"w: v\": 4\nd: [1]\n"
                                "e:\n  f: 5\n  g: 6\n");
}

TEST(YamlPatcher, RefusesWhatItCannotChangeSafely) {
    const std::string text = "a: &shared [1, 2]\nb: *shared\nc: [{name: x}]\nd: 5\n";
    const Node root = Node::Parse(text, "refused.yaml");
    YamlPatcher patcher(text);
    // The value of b is an alias of the list anchored at a.
    EXPECT_THROW(patcher.Replace(root["b"], Node::Scalar("3")), Refusal);
    EXPECT_THROW(patcher.Cut(root["c"].Items()[0]), Refusal);
    Addition toScalar;
    toScalar.At("d").At("e").value = "1";
    EXPECT_THROW(patcher.Add(root, toScalar), Refusal);
    // A refused change must leave no partial edit behind.
    EXPECT_EQ(patcher.Result(), text);
}

TEST(UnifiedDiff, NumbersItsHunksAsDiffDoes) {
    const std::string before = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n";
    const std::string after = "1\n2\n3\nfour\n5\n6\n7\n8\n9\n10\n11\n12\n13\n";
    EXPECT_EQ(UnifiedDiff(before, after, "f"), "--- f\n+++ f\n"
                                               "@@ -1,7 +1,7 @@\n 1\n 2\n 3\n-4\n+four\n 5\n 6\n 7\n"
                                               "@@ -10,3 +10,4 @@\n 10\n 11\n 12\n+13\n");
    EXPECT_EQ(UnifiedDiff(before, before, "f"), "");
}
