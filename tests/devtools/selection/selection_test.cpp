/*
 * Checks the search for scene objects, the conditions that thin out its results and the replacing
 * of materials in what is left. A test builds a small tree from YAML, sets public fields on the
 * components and calls their commands directly, then compares the names left in the selector's
 * results. That result list is shared state: a selector fills it, and the conditions pointing at
 * that selector cut it down in place. CullResultWithResearch fills the list anew before cutting,
 * while the transform commands cut whatever is already there, so those need a search first.
 * Expected errors are claimed with TakeError.
 */
#include "devtools/selection/material_replace.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using Selection = EngineTest;
using Selector = SceneObjectSelector;

// Turns results into names in their order, so that one comparison covers content, order and
// repeats. A null reference becomes "none" and is not skipped, which lets the transform tests see
// whether a missing entry survived a cull.
std::vector<std::string> NamesOf(const std::vector<Ref<Component>>& results) {
    std::vector<std::string> names;
    for (const Ref<Component>& each : results)
        names.push_back(each ? each->Object().name : "none");
    return names;
}

/// A selector of transforms under its own object, with two conditions beside it.
constexpr std::string_view street = R"(
name: Tools
components:
  SceneObjectSelector: {roots: [/]}
  SelectorNameCondition: {targetSelector: .}
  SelectorTransformCondition: {targetSelector: .}
children:
  - {name: LeftWheel, position: [-1, 0, 2]}
  - {name: RightWheel, position: [1, 0, 2], scale: [1, 2, 1]}
  - name: Door
    children: [{name: FrontLeaf, position: [0, 0, 3]}, {name: SteerWheel, position: [0, 1, 0]}]
)";

} // namespace

TEST_F(Selection, StaticsGiveTheFiltersAndKindsOfAssets) {
    // The enum overload gives the filter without a trailing space, while the template and string
    // overloads end with one. The comparisons are exact, so the space is part of the expected
    // text.
    EXPECT_EQ(Selector::GetFilterStr(Selector::AssetType::All), "t:object");
    EXPECT_EQ(Selector::GetFilterStr(Selector::AssetType::GUISkin), "t:GUISkin");
    EXPECT_EQ(Selector::GetFilterStr<Material>(), "t:Material ");
    EXPECT_EQ(Selector::GetFilterStr<Component>(), "t:Script ");
    EXPECT_EQ(Selector::GetFilterStr<SceneObject>(), "t:Prefab ");
    // Only the leading engine:: goes; the inner ui:: stays in the filter.
    EXPECT_EQ(Selector::GetFilterStr("engine::ui::Label"), "t:ui::Label ");

    EXPECT_TRUE(Selector::IsSubAssetType(Selector::AssetType::Sprite));
    EXPECT_FALSE(Selector::IsSubAssetType(Selector::AssetType::Texture));
    EXPECT_TRUE(Selector::IsSubAssetType<Mesh>());
    EXPECT_FALSE(Selector::IsSubAssetType<Material>());
    EXPECT_FALSE(Selector::IsSubAssetType<Transform>());
    // Material and Transform both give false above, but for Transform the call also logs that the
    // type is not an asset at all.
    EXPECT_TRUE(TakeError("\"engine::Transform\" is no kind of asset"));

    // Minimum and maximum are taken for each axis by itself, so the result can be a point that is
    // neither input: x from the first, y and z from either, as in (1, 0, -2).
    EXPECT_EQ(Selector::CheckMinPosiiton({1, 5, -2}, {3, 0, -1}), Vec3(1, 0, -2));
    EXPECT_EQ(Selector::CheckMaxPosiiton({1, 5, -2}, {3, 0, -1}), Vec3(3, 5, -1));
    // The index is that of the colon before a closing number, or -1 without one. "a:b:12" gives 3,
    // the last colon, because the text after the first is not a number; "a:" has no digits and
    // gives -1; ":7" shows that the name before the colon may be empty.
    for (auto [text, index] : std::initializer_list<std::pair<const char*, int>>{
             {"Road:3", 4}, {"Road", -1}, {"a:b", -1}, {"a:", -1}, {"a:b:12", 3}, {":7", 0}})
        EXPECT_EQ(Selector::indexOfCountId(text), index) << text;

    // The flag picks the comparison with the target, here 2: 0 keeps equal values, 1 keeps greater
    // ones and -1 keeps smaller ones. Flag 2 names no comparison and refuses even an equal value.
    for (auto [a, flag, kept] : std::initializer_list<std::tuple<float, int, bool>>{
             {1, 0, false}, {2, 0, true}, {3, 1, true}, {1, 1, false}, {1, -1, true}, {3, -1, false}, {2, 2, false}})
        EXPECT_EQ(SelectorTransformCondition::CompareFloat(a, 2, flag), kept) << a << " " << flag;
}

TEST_F(Selection, StaticsRenameWalkAndReparentTheTree) {
    SceneObject& top = Make(R"(
name: Top
children:
  - {name: "Road:3", children: [{name: a}, {name: b}, {name: c}, {name: d}, {name: e}]}
  - {name: Road}
  - {name: "a:b", position: [1, 0, 0], children: [{name: Deep, position: [0, 2, 0]}]}
)");
    // The digit after "@" is the index of the child to rename. An old count is replaced, so
    // "Road:3" with five children becomes "Road:5". A name without a count gets one added, even a
    // zero, and "a:b" keeps its own colon because "b" is no number.
    for (auto [path, renamed] : std::initializer_list<std::pair<const char*, const char*>>{
             {"@0", "Road:5"}, {"@1", "Road:0"}, {"@2", "a:b:1"}}) {
        SceneObject& object = *top.Child(path[1] - '0');
        Selector::RenameWithChildCount(object);
        EXPECT_EQ(object.name, renamed);
    }

    Transform& road = top.Child(0)->Pose();
    // Only 1 asks for the last child. 0 and the unlisted value 2 both give the first, and a
    // transform without children gives null whichever end is asked for.
    EXPECT_EQ(Selector::FirstOrLastChildren(road, 1)->Object().name, "e");
    EXPECT_EQ(Selector::FirstOrLastChildren(road, 0)->Object().name, "a");
    EXPECT_EQ(Selector::FirstOrLastChildren(road, 2)->Object().name, "a");
    EXPECT_EQ(Selector::FirstOrLastChildren(top.Child(1)->Pose(), 1), nullptr);

    Transform& deep = top.Child(2)->Child(0)->Pose();
    // The result is the nearest transform that holds both, and a transform counts as holding
    // itself: "a:b:1" and its child Deep give "a:b:1", not Top. A null second argument gives back
    // the first, and a null first gives null.
    EXPECT_EQ(Selector::GetRootParent(&road, &deep), &top.Pose());
    EXPECT_EQ(Selector::GetRootParent(&top.Child(2)->Pose(), &deep), &top.Child(2)->Pose());
    EXPECT_EQ(Selector::GetRootParent(&road, nullptr), &road);
    EXPECT_EQ(Selector::GetRootParent(nullptr, &deep), nullptr);
    // Created outside Top, this object shares no ancestor with the road, so there is no common
    // parent to return.
    SceneObject& stranger = SceneObject::Create("Stranger");
    EXPECT_EQ(Selector::GetRootParent(&road, &stranger.Pose()), nullptr);

    EXPECT_TRUE(Selector::IsParentContain({&top.Child(2)->Pose()}, &deep));
    EXPECT_FALSE(Selector::IsParentContain({&road}, &deep));

    // The world position must survive the move. Deep stands at (1, 0, 0) + (0, 2, 0) = (1, 2, 0),
    // and Road lies at the origin; had the local position been kept instead, x would come out as
    // 0.
    Selector::SetParent(deep, &road);
    EXPECT_EQ(deep.Object().Parent(), &road.Object());
    EXPECT_NEAR(deep.Position().x, 1, 1e-5f);
    EXPECT_NEAR(deep.Position().y, 2, 1e-5f);
}

TEST_F(Selection, OverlappingRootsRepeatResultsUntilDuplicatesAreCulled) {
    SceneObject& tools = Make(street);
    auto& selector = *tools.Get<Selector>();
    // The null root is reported with its index and passed over, and the search goes on to the next
    // root. Door lies under Tools as well, so its three transforms are found twice: 6 + 3 = 9
    // results.
    selector.roots = {&tools.Pose(), nullptr, &tools.FindChild("Door")->Pose()};
    selector.SearchType();
    EXPECT_TRUE(TakeError("Null Root Item Elemnt At Index1"));
    EXPECT_THAT(NamesOf(selector.results), testing::ElementsAre("Tools", "LeftWheel", "RightWheel", "Door", "FrontLeaf",
                                                                "SteerWheel", "Door", "FrontLeaf", "SteerWheel"));

    // The first appearance of each object stays in its place and later ones go, so the order of
    // the search is kept.
    SelectorCondition::CullDuplicateItems(selector.results);
    EXPECT_THAT(NamesOf(selector.results),
                testing::ElementsAre("Tools", "LeftWheel", "RightWheel", "Door", "FrontLeaf", "SteerWheel"));

    selector.roots = {&tools.Pose()};
    // Without a type name the search reports an error and leaves an empty list; the six results
    // from before do not linger.
    selector.targetTypeName = "";
    selector.SearchType();
    EXPECT_TRUE(TakeError("is NUll"));
    EXPECT_TRUE(selector.results.empty());
}

TEST_F(Selection, NameWordsIgnoreCaseAndAnEmptyWordOnlyExpects) {
    SceneObject& tools = Make(street);
    auto& names = *tools.Get<SelectorNameCondition>();

    // Words match any part of a name in any case. "wheel" admits three names, "STEER" then removes
    // SteerWheel, and the empty word among the excluded ones removes nothing.
    names.selfExpectWords = {"wheel"};
    names.selfExceptWords = {"STEER", ""};
    names.CullResultWithResearch();
    EXPECT_THAT(NamesOf(names.targetSelector->results), testing::ElementsAre("LeftWheel", "RightWheel"));

    // An empty word has opposite weight in the two lists: as an expected word it fits every name,
    // as an excluded word it fits none. All six transforms therefore remain.
    names.selfExpectWords = {""};
    names.selfExceptWords = {""};
    names.CullResultWithResearch();
    EXPECT_EQ(names.targetSelector->results.size(), 6u);

    // Now the name of the parent decides. FrontLeaf and SteerWheel sit under Door; Door and the
    // two outer wheels sit under Tools and go. Tools itself has no parent to test and is kept.
    names.selfExpectWords = {};
    names.parentKeyWords = {"door"};
    names.CullResultWithResearch();
    EXPECT_THAT(NamesOf(names.targetSelector->results), testing::ElementsAre("Tools", "FrontLeaf", "SteerWheel"));
}

TEST_F(Selection, TransformCommandsKeepByFlagAndPassOverMissingEntries) {
    SceneObject& tools = Make(street);
    auto& transforms = *tools.Get<SelectorTransformCondition>();
    auto& results = transforms.targetSelector->results;
    // The transform commands do not search, so each step has to refill the list that the last one
    // cut. The null put in at index 1 stands for an object that has gone since the search; a
    // working comparison must step over it without reading it.
    const auto searchAgain = [&] {
        transforms.targetSelector->SearchType();
        results.insert(results.begin() + 1, Ref<Component>());
    };

    searchAgain();
    // LeftWheel at x = -1 is the only one below the target value, which is still at its default
    // here.
    transforms.flag = -1;
    transforms.CullTranformLocalPositionX();
    EXPECT_THAT(NamesOf(results), testing::ElementsAre("none", "LeftWheel"));

    searchAgain();
    transforms.flag = 1;
    transforms.targetValue = 1;
    transforms.CullTranformLocalScaleY();
    EXPECT_THAT(NamesOf(results), testing::ElementsAre("none", "RightWheel"));

    searchAgain();
    // Both outer wheels have z = 2 exactly, while FrontLeaf at 3 is left out, as equality is asked
    // for.
    transforms.flag = 0;
    transforms.targetValue = 2;
    transforms.CullTranformLocalPositionZ();
    EXPECT_THAT(NamesOf(results), testing::ElementsAre("none", "LeftWheel", "RightWheel"));

    searchAgain();
    // With a flag that names no comparison the whole list is emptied, and the null entry goes too,
    // unlike in the three steps above.
    transforms.flag = 2;
    transforms.CullTranformLocalRotationY();
    EXPECT_TRUE(results.empty());
}

TEST_F(Selection, RotationCommandsCompareWorldAnglesInAFullTurn) {
    SceneObject& tools = Make(R"(
name: Tools
angles: [0, 90, 0]
components:
  SceneObjectSelector: {roots: [/]}
  SelectorTransformCondition: {targetSelector: ., flag: 1, targetValue: 200}
children: [{name: Back, angles: [0, 180, 0]}, {name: Ahead}]
)");
    // Despite the Local in the command's name, world angles are compared. Back has 90 + 180 = 270
    // degrees and passes 200; its local 180 would fail, and so would 270 written as -90. Tools and
    // Ahead both stand at 90.
    auto& transforms = *tools.Get<SelectorTransformCondition>();
    transforms.targetSelector->SearchType();
    transforms.CullTranformLocalRotationY();
    EXPECT_THAT(NamesOf(transforms.targetSelector->results), testing::ElementsAre("Back"));
}

TEST_F(Selection, ConditionsWithoutASelectorDoNothing) {
    SceneObject& tools = Make(street);
    auto& names = *tools.Get<SelectorNameCondition>();
    // The name condition loses its selector and must return without touching anything. The
    // transform condition still has one, but its command only cuts, so the list that was never
    // filled stays empty.
    names.targetSelector = nullptr;
    names.selfExpectWords = {"nothing"};
    names.CullResultWithResearch();
    tools.Get<SelectorTransformCondition>()->CullTranformLocalPositionX();
    EXPECT_TRUE(tools.Get<Selector>()->results.empty());
}

TEST_F(Selection, ComponentTagAndLayerConditionsTestTheObjects) {
    SceneObject& tools = Make(R"(
name: Tools
components:
  SceneObjectSelector: {roots: [/]}
  SelectorComponentCondition: {targetSelector: ., targetComponentName: BoxCollider, expectComponent: true}
  SelectorTagAndLayerCondition: {targetSelector: ., expectTags: [lay]}
children:
  - {name: Box, tag: Player, components: {BoxCollider: {}}}
  - {name: Ball, tag: Player, layer: Sensor, components: {SphereCollider: {}}}
  - {name: Plain}
)");
    auto& components = *tools.Get<SelectorComponentCondition>();
    components.CullResultWithResearch();
    EXPECT_THAT(NamesOf(components.targetSelector->results), testing::ElementsAre("Box"));
    // The same switch turned off asks for objects without the component, so the two lists divide
    // the four objects between them.
    components.expectComponent = false;
    components.CullResultWithResearch();
    EXPECT_THAT(NamesOf(components.targetSelector->results), testing::ElementsAre("Tools", "Ball", "Plain"));

    auto& tags = *tools.Get<SelectorTagAndLayerCondition>();
    // The tag "lay" is matched as part of "Player", so a fragment of a tag is enough. The objects
    // without that tag drop out.
    tags.CullResultWithResearch();
    EXPECT_THAT(NamesOf(tags.targetSelector->results), testing::ElementsAre("Box", "Ball"));
    // The tag list is emptied first because the tests add up. An empty list or mask asks for
    // nothing, which is why clearing exceptLayers below brings Ball back into reach.
    tags.expectTags = {};
    tags.exceptLayers = LayerMask::Of({"Sensor"});
    tags.CullResultWithResearch();
    EXPECT_THAT(NamesOf(tags.targetSelector->results), testing::ElementsAre("Tools", "Box", "Plain"));
    tags.exceptLayers = {};
    tags.expectLayers = LayerMask::Of({"Sensor"});
    tags.CullResultWithResearch();
    EXPECT_THAT(NamesOf(tags.targetSelector->results), testing::ElementsAre("Ball"));
}

TEST_F(Selection, RendererConditionCountsAndMatchesTheMaterialsOfAnObject) {
    SceneObject& tools = Make(R"(
name: Tools
components:
  SceneObjectSelector: {roots: [/], targetTypeName: Renderer}
  SelectorRendererCondition: {targetSelector: .}
children:
  - {name: One, components: {MeshRenderer: {material: Vehicles/Glass}}}
  - {name: Two, components: {MeshRenderer: [{material: Plain}, {material: Vehicles/Glass}]}}
  - {name: Three, components: {MeshRenderer: [{material: Plain}, {material: Vehicles/Gloss}]}}
  - {name: Four, components: {MeshRenderer: {material: Plain}}}
)");
    auto& renderers = *tools.Get<SelectorRendererCondition>();
    const auto namesAfterCull = [&] {
        renderers.CullResultWithResearch();
        return NamesOf(renderers.targetSelector->results);
    };

    // Allowing both counts restricts nothing. Two and Three carry two renderers each and still
    // appear once, so there are four results and not six.
    renderers.requireSingleMatetrial = renderers.requireMultiMatetrial = true;
    EXPECT_EQ(namesAfterCull().size(), 4u);
    renderers.requireSingleMatetrial = false;
    EXPECT_THAT(namesAfterCull(), testing::ElementsAre("Two", "Three"));
    renderers.requireMultiMatetrial = false;
    renderers.requireSingleMatetrial = true;
    EXPECT_THAT(namesAfterCull(), testing::ElementsAre("One", "Four"));

    // With both switches off the count is again no test, and the materials decide. One fitting
    // renderer is enough: Two has Glass beside Plain and passes, while Gloss in Three is a
    // different material.
    renderers.requireSingleMatetrial = false;
    renderers.expectMaterials = {Resources::Load<Material>("Vehicles/Glass")};
    EXPECT_THAT(namesAfterCull(), testing::ElementsAre("One", "Two"));
    // One excluded material rules out the whole object, even if it also has an expected one. Two
    // has both Glass and Plain and goes.
    renderers.exceptMaterials = {Resources::Load<Material>("Plain")};
    EXPECT_THAT(namesAfterCull(), testing::ElementsAre("One"));
}

TEST_F(Selection, ReplaceAppliesEachPairInTurnAndWritesEverySlot) {
    SceneObject& tools = Make(R"(
name: Tools
components:
  SceneObjectSelector: {roots: [/], targetTypeName: Renderer}
  SelectorRendererCondition: {targetSelector: .}
  MaterialReplace: {selector: ., oldMaterials: [Plain, Vehicles/Glass], newMaterials: [Vehicles/Glass, Vehicles/Gloss]}
children:
  - {name: Two, components: {MeshRenderer: [{material: Plain}, {material: Vehicles/Glass}, {material: Vehicles/Cabin}]}}
)");
    auto& replace = *tools.Get<MaterialReplace>();
    // Loading the tree does not search, so the results must be filled before Replace has objects
    // to work on.
    replace.selector->CullResultWithResearch();
    replace.Replace();

    std::vector<std::string> materials;
    for (const MeshRenderer* part : tools.Child(0)->GetAll<MeshRenderer>())
        materials.push_back(part->material->path);
    // The pairs run one after another over what the last pair left. The first slot goes from Plain
    // to Glass and then from Glass to Gloss, so the order of the pairs matters. Cabin has no pair
    // and stays.
    EXPECT_THAT(materials, testing::ElementsAre("Vehicles/Gloss", "Vehicles/Gloss", "Vehicles/Cabin"));
}

TEST_F(Selection, ReplaceWithoutItsConditionOrWithUnpairedMaterialsSaysSo) {
    SceneObject& tools = Make(R"(
name: Tools
components:
  SceneObjectSelector: {roots: [/], targetTypeName: Renderer}
  SelectorRendererCondition: {targetSelector: .}
  MaterialReplace: {selector: ., oldMaterials: [Plain, Vehicles/Cabin], newMaterials: [Vehicles/Glass]}
children: [{name: One, components: {MeshRenderer: [{material: Plain}, {material: Vehicles/Cabin}]}}]
)");
    auto& replace = *tools.Get<MaterialReplace>();
    replace.selector->CullResultWithResearch();
    replace.Replace();
    // Two old materials face a single new one. The first pair is still applied, and the old
    // material without a partner is named in the error and left in its slot.
    EXPECT_TRUE(TakeError("has no new material for Vehicles/Cabin"));
    const std::vector<MeshRenderer*> parts = tools.Child(0)->GetAll<MeshRenderer>();
    EXPECT_EQ(parts[0]->material->path, "Vehicles/Glass");
    EXPECT_EQ(parts[1]->material->path, "Vehicles/Cabin");

    // Two ways to lack a selector: first the condition has none, then the condition itself is
    // gone. Each call logs the same message once, hence the count of two.
    replace.selector->targetSelector = nullptr;
    replace.Replace();
    replace.selector = nullptr;
    replace.Replace();
    EXPECT_EQ(Logged("MaterialReplace needs a SelectorRendererCondition with a selector"), 2);
    EXPECT_TRUE(TakeError("MaterialReplace needs"));
}

TEST_F(Selection, ResetTakesTheSelectorAndSetsItsClass) {
    SceneObject& tools = Make("name: Tools\ncomponents: {SceneObjectSelector: {}}");
    auto& selector = *tools.Get<Selector>();
    selector.Reset();
    EXPECT_THAT(selector.roots, testing::ElementsAre(Ref(&tools.Pose())));

    // All five conditions are added before the loop begins. Each reset writes its own class into
    // the one shared selector, replacing the last, so the class has to be checked within the same
    // turn.
    for (auto [condition, typeName] : std::initializer_list<std::pair<Component*, const char*>>{
             {&tools.Add<SelectorMeshFilterCondition>(), "MeshRenderer"},
             {&tools.Add<SelectorImageCondition>(), "UiImage"},
             {&tools.Add<SelectorTextCondition>(), "Label"},
             {&tools.Add<SelectorRendererCondition>(), "Renderer"},
             {&tools.Add<SelectorComponentCondition>(), "Transform"}}) {
        static_cast<SelectorCondition*>(condition)->Reset();
        EXPECT_EQ(static_cast<SelectorCondition*>(condition)->targetSelector.Get(), &selector);
        EXPECT_EQ(selector.targetTypeName, typeName);
    }
    auto& names = tools.Add<SelectorNameCondition>();
    names.Reset();
    EXPECT_EQ(selector.targetTypeName, "Transform");
}

TEST_F(Selection, AConditionOrReplacerInAFileBringsWhatItRequires) {
    SceneObject& tools = Make("name: Tools\ncomponents: {MaterialReplace: {}}");
    const std::span<Component* const> components = tools.Components();
    // The file names one component, and the required ones are put in ahead of it, each before the
    // one that needs it: selector, condition, replacer. The assertion stops the test before the
    // indexing below could run past the end.
    ASSERT_EQ(components.size(), 4u);
    EXPECT_EQ(&components[1]->Class(), &ClassOf<SceneObjectSelector>());
    EXPECT_EQ(&components[2]->Class(), &ClassOf<SelectorRendererCondition>());
    EXPECT_EQ(&components[3]->Class(), &ClassOf<MaterialReplace>());
    // A file gives no reset: the references stay as written.
    EXPECT_FALSE(tools.Get<MaterialReplace>()->selector);
}
