/*
 * Checks helpers that format numbers and that search, sort and name objects in a scene tree. The
 * number cases work on plain text and need no engine, while the others build a small tree with one
 * inactive branch.
 */
#include "foundation/objects/extensity_method.h"
#include "support/engine_test.h"

using namespace engine;
using ExtensityMethodLibrary::ExtensityMethod;

using Extensions = EngineTest;

TEST(ToSeparatedNumber, GroupsDigitsButNotTheSign) {
    using Cases = std::initializer_list<std::pair<const char*, const char*>>;
    for (auto [plain, grouped] : Cases{{"999", "999"},
                                       {"1000", "1,000"},
                                       {"-123", "-123"},
                                       {"-1234", "-1,234"},
                                       {"1234567.8901", "1,234,567.8901"},
                                       {"", ""}})
        EXPECT_EQ(ExtensityMethod::ToSeparatedNumber(plain), grouped);
    // A group size of 0 leaves the number whole, whereas -1 puts the separator between single
    // digits.
    EXPECT_EQ(ExtensityMethod::ToSeparatedNumber("1234", 0), "1234");
    EXPECT_EQ(ExtensityMethod::ToSeparatedNumber("123", -1, " "), "1 2 3");
}

TEST_F(Extensions, SearchSortAndNameTheObjectsOfATree) {
    SceneObject& root = Make(R"(
name: Root
children:
  - {name: b, children: [{name: C, components: {TimeFreezer: }}]}
  - {name: A, active: false, components: {TimeFreezer: }})");
    SceneObject& deep = *root.FindChild("b/C");

    EXPECT_EQ(ExtensityMethod::GetComponentsInChildren(root, "TimeFreezer", false).size(), 1u);
    EXPECT_EQ(ExtensityMethod::GetComponentsInChildren(root, "TimeFreezer", true).size(), 2u);
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(root, "", true), nullptr);
    EXPECT_TRUE(TakeError("is NUll"));

    // The path leaves out the root, but the root asked about itself gives its own name instead of
    // an empty path.
    EXPECT_EQ(ExtensityMethod::GetPath(&deep.Pose(), false), "b/C");
    EXPECT_EQ(ExtensityMethod::GetPath(&root.Pose(), false), "Root");

    std::vector<Ref<SceneObject>> objects{&deep, root.Child(0), root.Child(1)};
    ExtensityMethod::SortByName(objects, false);
    // Case is ignored here: by character codes the capital C would come before b and give "ACb".
    EXPECT_EQ(objects[0]->name + objects[1]->name + objects[2]->name, "AbC");

    deep.SetLayer(31);
    EXPECT_TRUE(ExtensityMethod::IsInLayerMask(deep, {1u << 31}));
}
