/*
 * Parses short YAML texts and checks where each value stands in its source, which values an anchor
 * shares, and how values are written back. TextOf cuts a node's place out of the same text that
 * was parsed, so a wrong offset shows as wrong characters.
 */
#include "engine/core/node.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

std::string_view TextOf(std::string_view yaml, const Node& node) {
    // The place is a range of offsets whose end is exclusive.
    return yaml.substr(node.Place().begin, node.Place().end - node.Place().begin);
}

} // namespace

TEST(NodePlaces, CoverEachValueExactlyInBlockAndFlowStyle) {
    constexpr std::string_view yaml = "name: car1   # the bus\n"
                                      "set: {Label.text: 'It''s here', Rect.size: [1, 2.5]}\n"
                                      "list:\n"
                                      "  - \"a, b\"\n"
                                      "  - plain words\n"
                                      "empty:\n";
    const Node root = Node::Parse(yaml, "places.yaml");

    // Neither the blanks nor the comment behind the value belong to it.
    EXPECT_EQ(TextOf(yaml, root["name"]), "car1");
    EXPECT_EQ(TextOf(yaml, root["set"]), "{Label.text: 'It''s here', Rect.size: [1, 2.5]}");
    // Quotes are part of the place, in the spelling of the source.
    EXPECT_EQ(TextOf(yaml, root["set"]["Label.text"]), "'It''s here'");
    EXPECT_EQ(TextOf(yaml, root["set"]["Rect.size"]), "[1, 2.5]");
    EXPECT_EQ(TextOf(yaml, root["set"]["Rect.size"].Items()[1]), "2.5");
    EXPECT_EQ(TextOf(yaml, root["list"].Items()[0]), "\"a, b\"");
    // A block list runs from its first dash to the end of its last item, without the line break.
    EXPECT_EQ(TextOf(yaml, root["list"]), "- \"a, b\"\n  - plain words");
    // Columns count from 0: two blanks stand before the dash.
    EXPECT_EQ(root["list"].Place().column, 2);
    // A key without a value still has a place, of length zero.
    EXPECT_EQ(TextOf(yaml, root["empty"]), "");
}

TEST(NodePlaces, TakeTheLinesOfALiteralText) {
    constexpr std::string_view yaml = "a:\n  text: |\n    one\n\n    two\n  next: 1\n";
    const Node root = Node::Parse(yaml, "literal.yaml");
    EXPECT_EQ(root["a"]["text"].Text(), "one\n\ntwo\n");
    // The place starts at the bar and stops before the final line break, which the text itself
    // does include.
    EXPECT_EQ(TextOf(yaml, root["a"]["text"]), "|\n    one\n\n    two");
    EXPECT_EQ(TextOf(yaml, root["a"]["next"]), "1");
}

TEST(NodePlaces, MarkWhatAnAnchorShares) {
    const Node root = Node::Parse("a: &wheel {radius: 0.46}\nb: *wheel\nc: {radius: 1}\n", "shared.yaml");

    // The anchored original is shared as much as its alias, since changing its text changes both.
    EXPECT_TRUE(root["a"]["radius"].IsShared());
    EXPECT_TRUE(root["b"]["radius"].IsShared());
    EXPECT_FALSE(root["c"]["radius"].IsShared());
}

TEST(NodeFlowYaml, QuotesWhatWouldReadOtherwise) {
    Node record = Node::Map();
    record.Set("text", Node::Scalar("a: b"));
    record.Set("list", Node::List({Node::Scalar("1"), Node::Scalar("#2")}));
    // Unquoted, "a: b" would read as a map and "#2" as a comment; the plain 1 needs no quotes.
    EXPECT_EQ(record.ToFlowYaml(), "{text: \"a: b\", list: [1, \"#2\"]}");
}
