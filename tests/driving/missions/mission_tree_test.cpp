/*
 * Checks how mission steps hand over to each other and how a tree of them is stored as records and
 * built again. These tests use bare objects without the driving scene. Steps show their state as a
 * suffix on the object's name, so a whole tree can be compared as one line of text. The record
 * tests write lists to text, set fields from text by name, and expect bad records to leave the
 * fields as they were.
 */
#include "driving/missions/detectors.h"
#include "driving/missions/mission_node.h"
#include "driving/missions/records/easy_prefab_node.h"
#include "support/engine_test.h"

#include <locale>

using namespace engine;

namespace {

class StepWithList : public EasyPrefabExData {
public:
    // Starts with a value, so that a rejected record can be told from one that emptied the list.
    std::vector<int> stops{9};
    std::vector<float> speeds;
    bool late = false;

    // Makes the three fields known by name, which is how SetExData finds them.
    DESCRIBE(StepWithList, EasyPrefabExData, stops, speeds, late)
};

/// Numbers as a country that writes a decimal comma has them.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

std::string Names(SceneObject& top) {
    std::vector<std::string> names;
    top.Visit(Among::All, [&](const SceneObject& object) { names.push_back(object.name); });
    return Join(names, " ");
}

} // namespace

using MissionTree = EngineTest;

TEST_F(MissionTree, StepsHandOverToSiblingsChildrenAndParents) {
    SceneObject& script = Make(R"(
name: Script
children:
  - components: {MissionNode: {nodeName: A, isParent: true, jumpType: JUMP, JumpTo: 2}}
    children:
      - components: {MissionNode: {nodeName: A1, isAutoComplete: true}}
      - components: {MissionNode: {nodeName: A2, isCompleteParent: true}}
  - components: {MissionNode: {nodeName: B}}
  - components: {MissionNode: {nodeName: C, isAutoComplete: true, jumpType: BACK}})");
    Frames();

    // A starts its children: A1 completes by itself and hands over to A2, which waits.
    script.Child(0)->Get<MissionNode>()->MissionStart();
    EXPECT_EQ(Names(script), "Script A--Running... A1--Done A2--Running... B C");
    // A2 completes its parent, and A jumps to child 2, which is C. C completes by itself and goes
    // back one, so B ends up running although it comes before C.
    script.Child(0)->Child(1)->Get<MissionNode>()->MissionComplete();
    EXPECT_EQ(Names(script), "Script A--Done A1--Done A2--Done B--Running... C--Done");
}

TEST_F(MissionTree, RecordsSetFieldsByNameAndBadOnesChangeNothing) {
    StepWithList& step = Make<StepWithList>("components: {StepWithList: }");
    // Each record fails in its own way: a gap in the list, a word that is no boolean, a type that
    // does not fit the field, a name in the wrong case and an unknown type. The field names are
    // case-sensitive.
    step.SetExData({{"stops", "List.System.Int32", "1,,2"},
                    {"late", "System.Boolean", "yes"},
                    {"late", "System.Int32", "1"},
                    {"Late", "System.Boolean", "true"},
                    {"late", "Other", "true"}});
    EXPECT_THAT(step.stops, testing::ElementsAre(9));
    EXPECT_FALSE(step.late);
    EXPECT_EQ(Logged("Set Value Error  -> type"), 3);
    EXPECT_EQ(Logged("didn't have a field :(Late)"), 1);
    EXPECT_TRUE(TakeError("Set Value Error"));

    // Spaces around the values are accepted on reading, and the list is written back without them.
    step.SetExData({{"stops", "List.System.Int32", "1, 2 ,3"}, {"late", "System.Boolean", " true"}});
    step.RegisterListValue(step.stops, "stops");
    EXPECT_EQ(step.dataList.back().ToString(), "(stops,List.System.Int32, 1,2,3)");
    EXPECT_TRUE(step.late);
}

TEST_F(MissionTree, FloatsAreWrittenWithAPointWhereverThePlayerLives) {
    // The locale takes ownership of the facet and deletes it. The old global locale has to be
    // restored before the test ends, or it would affect the tests that follow.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    StepWithList& step = Make<StepWithList>("components: {StepWithList: }");
    // With a decimal comma the list would be written as "0,5,2,25" and read back as four numbers.
    step.RegisterListValue(std::vector{0.5f, 2.25f}, "speeds");
    step.SetExData({step.dataList.back()});
    std::locale::global(before);

    EXPECT_EQ(step.dataList.back().value, "0.5,2.25");
    EXPECT_THAT(step.speeds, testing::ElementsAre(0.5f, 2.25f));
}

TEST_F(MissionTree, ACapturedTreeIsBuiltAgainOnceItHasTemplates) {
    WriteContent("templates/Test/Step.yaml", "components: {EasyPrefabNode: , MissionNode: }");
    EasyPrefabNode& tool = Make<EasyPrefabNode>(R"(
name: Script
components: {EasyPrefabNode: }
children:
  - {name: A, from: Test/Step, children: [{name: A1, from: Test/Step}, {name: A2, from: Test/Step}]}
  - {name: B, from: Test/Step, position: [1, 2, 3], set: {MissionNode.jumpType: JUMP, MissionNode.JumpTo: 4}})");
    tool.GetNowData();
    // The entries follow the tree from the top, parents before children: A, A1, A2, B. Index 3 is
    // therefore B.
    EXPECT_EQ(tool.nodeList[3].exData[0].ToString(), "(jumpType,MissionNode+JumpType, JUMP)");
    // The captured entries have no templates yet, so the old children are removed and nothing
    // takes their place.
    tool.LoadAsset();
    Frames();
    EXPECT_EQ(Names(tool.Object()), "Script");
    EXPECT_TRUE(TakeError("template"));

    for (EasyPrefabNodeData& entry : tool.nodeList)
        entry.prefab = Resources::Load<Template>("Test/Step");
    tool.LoadAsset();
    Frames();
    EXPECT_EQ(Names(tool.Object()), "Script A A1 A2 B");
    const MissionNode& last = *tool.Object().Child(1)->Get<MissionNode>();
    EXPECT_EQ(last.jumpType, MissionNode::JumpType::JUMP);
    EXPECT_EQ(last.JumpTo, 4);
    EXPECT_EQ(last.Pose().LocalPosition(), Vec3(1, 2, 3));

    // Depth 3 leaves A2 without a parent one level up. Building stops at that entry, so B is
    // missing too, although its own entry is unchanged.
    tool.nodeList[2].depth = 3;
    tool.LoadAsset();
    Frames();
    EXPECT_EQ(Names(tool.Object()), "Script A A1");
    EXPECT_TRUE(TakeError("parent at its depth"));
}
