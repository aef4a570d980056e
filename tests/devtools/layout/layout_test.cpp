/*
 * Checks the layout tools that move, anchor, list and repoint objects. Each test builds a small
 * tree from YAML, calls a tool as its user would and compares positions, names or lists with
 * values that can be worked out by hand. Two tests share one canvas with a rectangle in a normal
 * parent and another in a parent without width. Errors that a tool is meant to log are taken out
 * with `TakeError`, because a logged error otherwise fails the test.
 */
#include "devtools/layout/anchor_local_position.h"
#include "devtools/layout/demo_scripts.h"
#include "devtools/layout/rect_transform_info_viewer.h"
#include "devtools/layout/scene_object_prefab_list.h"
#include "devtools/layout/search_local_transform.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using Layout = EngineTest;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

/// A rectangle in a 200 x 100 parent, and one in a parent without width.
constexpr std::string_view canvas = R"(
name: Canvas
from: UI/Canvas
children:
  - name: Parent
    rect: {anchor: center, size: [200, 100]}
    children:
      - name: Child
        rect: {anchor: [0, 0], pivot: [0, 0], position: [50, 20], size: [40, 30]}
        components: {RectTransformInfoViewer: {targetRect: .}}
  - name: Thin
    rect: {anchor: center, size: [0, 100]}
    children: [{name: Inside, rect: {anchor: center, position: [10, 10], size: [4, 4]}}]
)";

} // namespace

TEST_F(Layout, AnchorLocalPositionMovesWithoutTheChildren) {
    SceneObject& mover = Make(R"(
name: Mover
position: [2, 3, 4]
components: {AnchorLocalPosition: {anchorValue: [1, 0, 1]}}
children: [{name: Child, position: [1, 1, 1], children: [{name: Grandchild, position: [0, 1, 0]}]}]
)");
    auto& anchor = *mover.Get<AnchorLocalPosition>();
    anchor.Reset();
    EXPECT_EQ(anchor.targetPosition, Vec3(2, 3, 4));

    // Multiplies the position by the anchor value: (2, 3, 4) with (1, 0, 1) gives (2, 0, 4). The
    // child keeps its place in the world, (3, 4, 5), so its local y must grow from 1 to 4; the
    // grandchild follows it unchanged.
    anchor.SetToAnchorPositionWithoutChangeChildren();
    EXPECT_EQ(mover.Pose().LocalPosition(), Vec3(2, 0, 4));
    EXPECT_EQ(anchor.targetPosition, Vec3(2, 0, 4));
    EXPECT_EQ(mover.Child(0)->Pose().Position(), Vec3(3, 4, 5));
    EXPECT_EQ(mover.Child(0)->Child(0)->Pose().Position(), Vec3(3, 5, 5));
}

TEST_F(Layout, ViewerShowsThePlaceInTheParent) {
    SceneObject& top = Make(canvas);
    auto& viewer = *top.FindBelow<RectTransformInfoViewer>(Among::All);
    // Fills `valueInfo`, which is read below. Access is checked against the type of the
    // expression, so the call goes through `Component`.
    static_cast<Component&>(viewer).OnEditStep();
    const auto& info = viewer.valueInfo;
    // The pivot stands at (50, 20) in a parent of 200 x 100: 50 / 200 = 0.25 and 20 / 100 = 0.2.
    // The upper offset is the lower one plus the size, (90, 50).
    ExpectNear(info.inParentAnchor, {0.25f, 0.2f});
    ExpectNear(info.anchoredPosition, {50, 20});
    ExpectNear(info.rectSize, {40, 30});
    ExpectNear(info.offsetMin, {50, 20});
    ExpectNear(info.offsetMax, {90, 50});

    const UiRect& inside = *top.FindChild("Thin/Inside")->Get<UiRect>();
    // A parent without width offers nothing to divide by, so x falls back to the middle. The
    // height is normal: (50 + 10) / 100 = 0.6.
    EXPECT_FLOAT_EQ(RectTransformInfoViewer::CaculateInParentAnchor(inside).x, 0.5f);
    EXPECT_FLOAT_EQ(RectTransformInfoViewer::CaculateInParentAnchor(inside).y, 0.6f);
    EXPECT_EQ(RectTransformInfoViewer::CaculateInParentAnchor(*top.Get<UiRect>()), Vec2(0.5f));
}

TEST_F(Layout, ReanchoringKeepsTheRectangleWhereItStands) {
    SceneObject& top = Make(canvas);
    auto& viewer = *top.FindBelow<RectTransformInfoViewer>(Among::All);
    UiRect& child = *viewer.targetRect;
    // Taken before any change, since moving the anchor must alter the numbers but not the place on
    // the screen.
    const Rect before = child.Bounds();

    static_cast<Component&>(viewer).OnEditStep();
    viewer.SetHorizontalToParentAnchor();
    // Only the x of the anchor moves; y stays 0 until both axes are set below.
    EXPECT_EQ(child.GetAnchor().min, Vec2(0.25f, 0));
    EXPECT_EQ(child.Bounds(), before);

    static_cast<Component&>(viewer).OnEditStep();
    viewer.SetAllAnchorToParentAnchor();
    ExpectNear(child.GetAnchor().min, {0.25f, 0.2f});
    ExpectNear(child.GetAnchor().max, {0.25f, 0.2f});
    // The anchor now lies on the pivot, so no distance is left between them.
    ExpectNear(child.Position(), {0, 0});
    ExpectNear(child.Bounds().min, before.min);
    ExpectNear(child.Bounds().max, before.max);

    // Without a target, both the viewer's method and the static one must log an error and return.
    // The two calls explain the count of 2.
    viewer.targetRect = nullptr;
    viewer.SetVerticalToParentAnchor();
    RectTransformInfoViewer::SetToParentAnchorBothAxis(nullptr, Vec2(0));
    EXPECT_EQ(Logged("SetToParentAnchorByAxis Null targetRect value"), 2);
    EXPECT_TRUE(TakeError("SetToParentAnchorByAxis Null targetRect value"));
}

TEST_F(Layout, PrefabListSortsByNameAndReportsEqualNeighbours) {
    auto& list = Make<SceneObjectPrefabList>("name: List\ncomponents: {SceneObjectPrefabList: {}}");
    // Two templates share the name "car1" in different folders, and one entry is empty. Sorting
    // drops the empty entry, which the loop below depends on because it dereferences each one.
    list.prefabs = {Resources::Load<Template>("Bus/car2"), nullptr, Resources::Load<Template>("ShowBus/car1"),
                    Resources::Load<Template>("Bus/car1")};
    list.SortPrefabList();

    std::vector<std::string> paths;
    for (const Asset<Template>& each : list.prefabs)
        paths.push_back(each->path);
    // The order goes by the last part of the path, not by the folder. The two equal names keep the
    // order in which they were given.
    EXPECT_THAT(paths, testing::ElementsAre("ShowBus/car1", "Bus/car1", "Bus/car2"));
    EXPECT_TRUE(TakeError("ListError name Conflict with element index 0 and 1"));
    // Of two templates with the same name, the later one in the list is returned.
    EXPECT_EQ(list.GetPrefab("car1")->path, "Bus/car1");
    // Names are compared with regard to capitals.
    EXPECT_EQ(list.GetPrefab("Car1"), nullptr);
}

TEST_F(Layout, CopyTransformInfoTakesTheSourcesPlace) {
    SceneObject& top = Make(R"(
name: Top
children:
  - {name: Before}
  - {name: Source, position: [1, 2, 3], angles: [0, 90, 0], scale: 2}
  - {name: Target, position: [9, 9, 9], scale: 3}
)");
    SceneObject& source = *top.Child(1);
    SceneObject& target = *top.Child(2);
    // Taken out of the tree first, so the test can tell that the copy puts it under the source's
    // parent.
    target.SetParent(nullptr);
    SceneObjectPrefabReplace::CopyTransformInfo(source.Pose(), target.Pose(), false, true);

    EXPECT_EQ(target.name, "Source");
    EXPECT_EQ(target.Parent(), &top);
    // The target takes the source's index, after "Before", and so comes to stand in front of the
    // source.
    EXPECT_EQ(target.SiblingIndex(), 1);
    EXPECT_EQ(target.Pose().LocalPosition(), Vec3(1, 2, 3));
    EXPECT_NEAR(target.Pose().LocalAngles().y, 90, 1e-3f);
    // With these flags the scale is not copied: the source has 2 and the target keeps 3.
    EXPECT_EQ(target.Pose().LocalScale(), Vec3(3));
}

TEST_F(Layout, SearchLocalRepointsTargetsToTheSamePathUnderThisObject) {
    SceneObject& top = Make(R"(
name: Top
children:
  - name: Old
    children: [{name: Body, children: [{name: LeftWheel, position: [1, 2, 3], active: false}]}]
  - name: New
    components: {SearchLocalTransform: {oldStrings: [Left], newStrings: [Right], trackActiveValue: true}}
    children: [{name: Body, children: [{name: RightWheel, position: [7, 7, 7]}, {name: Mine}]}]
)");
    SceneObject& old = *top.FindChild("Old");
    SceneObject& fresh = *top.FindChild("New");
    auto& search = *fresh.Get<SearchLocalTransform>();
    SceneObject& mine = *fresh.FindChild("Body/Mine");

    search.targetList = {&old.Pose()};
    search.FreshPathList();
    EXPECT_THAT(search.childPathList, testing::ElementsAre(""));
    search.targetList = {&old.FindChild("Body/LeftWheel")->Pose(), &mine.Pose()};
    search.childPathList = {"Body/LeftWheel", "Elsewhere"};
    // The path starts below the given root and leaves out the root's own name.
    EXPECT_EQ(SearchLocalTransform::GetChildPath(old.Pose(), search.targetList[0].Get()), "Body/LeftWheel");

    // Swaps "Left" for "Right" in the first path, finds "Body/RightWheel" below New and points the
    // target there. The new wheel takes over the old one's position and, as `trackActiveValue` is
    // set, its inactive state.
    search.SearchLocal();
    SceneObject& right = *fresh.FindChild("Body/RightWheel");
    EXPECT_EQ(search.targetList[0].Get(), &right.Pose());
    EXPECT_THAT(search.childPathList, testing::ElementsAre("Body/RightWheel", "Elsewhere"));
    EXPECT_EQ(right.Pose().LocalPosition(), Vec3(1, 2, 3));
    EXPECT_FALSE(right.IsSwitchedOn());
    // This target already lies below New, so it is kept, although its path "Elsewhere" leads to
    // nothing.
    EXPECT_EQ(search.targetList[1].Get(), &mine.Pose());

    // One path for two targets: the lists belong together by index, so unequal lengths are
    // reported.
    search.childPathList = {"Body/RightWheel"};
    search.SearchLocalAndKeepPosition();
    EXPECT_TRUE(TakeError("Error Path List Count"));

    search.targetList = {&old.FindChild("Body")->Pose()};
    // The path is not found below New, and the error names both the object and the path.
    search.childPathList = {"Nowhere"};
    search.SearchLocalAndKeepPosition();
    EXPECT_TRUE(TakeError("New Can not find Nowhere"));
}

TEST_F(Layout, DemoScriptListsTheComponentsOfAClassBelowIt) {
    // The other three components are not used below; that they load along with the rest is all
    // that is tested of them.
    SceneObject& top = Make(R"(
name: Top
components: {DemoScript1: {targetTypeName: BoxCollider}, DemoScript2: {}, MultiplePrefabsManager: {}, setrssss: {}}
children:
  - {name: Off, active: false, components: {BoxCollider: {}}}
  - {name: On, components: {BoxCollider: {}}}
)");
    auto& demo = *top.Get<DemoScript1>();
    // Objects that are switched off are passed over by default, so "On" is the first match
    // although "Off" stands before it.
    demo.GetComponentList();
    EXPECT_EQ(demo.current->Object().name, "On");
    EXPECT_EQ(demo.list.size(), 1u);

    demo.includeInactive = true;
    demo.GetComponentList();
    EXPECT_EQ(demo.current->Object().name, "Off");
    // The second search replaces the list; adding to it would give 3.
    EXPECT_EQ(demo.list.size(), 2u);
}
