/*
 * Runs the script as calls through the scene tree. StartStepOn calls MissionStart; MissionComplete
 * marks the step done, may complete the parent, and ends in MissionJump, which starts a sibling. A
 * step that completes by itself does all this inside its own start.
 */
#include "driving/missions/mission_node.h"

#include "driving/level/car_park_game_rule.h"
#include "driving/level/in_game_mission.h"

using namespace engine;

void MissionNode::GetExData() {
    EasyPrefabExData::GetExData();
    nodeName = Object().name;
    RegisterValue(jumpType, "jumpType");
    RegisterFields({"JumpTo", "isParent", "isParallel", "isAutoComplete", "isCompleteParent", "nodeName"});
}

void MissionNode::SetExData(const Records& records) {
    EasyPrefabExData::SetExData(records);
    // The base setter handles bool, int, float, text and lists of the first three, so the enum is
    // parsed here. Text that names no value keeps the present one.
    for (const EasyPrefabsStringData& record : records)
        if (record.Name == "jumpType")
            jumpType = ParseEnum<JumpType>(record.value).value_or(jumpType);
}

void MissionNode::MissionInit() {
    Object().name = nodeName;
}

void MissionNode::MissionStart() {
    // Set before the children start, because a child that completes at once may complete this step
    // too, and its "--Done" must not be overwritten.
    isActive = true;
    Object().name = nodeName + "--Running...";

    if (isParent)
        for (int child = 0; child < (isParallel ? Object().ChildCount() : 1); ++child)
            StartStepOn(Object().Child(child));
    if (isAutoComplete)
        MissionComplete();
}

void MissionNode::MissionComplete() {
    Object().name = nodeName + "--Done";
    isActive = false;

    const SceneObject* parent = Object().Parent();
    if (auto* parentStep = isCompleteParent && parent ? parent->Get<MissionNode>() : nullptr)
        parentStep->MissionComplete();
    MissionJump();
}

void MissionNode::MissionJump() {
    const SceneObject* parent = Object().Parent();
    if (!parent)
        return;

    // From index 2, NEXT goes to 3 and BACK to 1. JumpTo is an index among the same siblings.
    const int neighbour = Object().SiblingIndex() + (jumpType == JumpType::BACK ? -1 : 1);
    StartStepOn(parent->Child(jumpType == JumpType::JUMP ? JumpTo : neighbour));
}

void MissionNode::StartStepOn(const SceneObject* object) {
    MissionNode* step = object ? object->Get<MissionNode>() : nullptr;
    if (!step)
        return;
    // The flag is up only while MissionStart runs. A loop of steps that complete at once comes
    // back here and stops instead of recursing forever, while a loop that waits for the player
    // passes.
    if (step->isStarting)
        return LogError("the script loops back to \"{}\" without waiting for anything", step->nodeName);

    step->isStarting = true;
    step->MissionStart();
    step->isStarting = false;
}

void MissionNode::AddTarget(bool isSideTarget) {
    CarParkGameRule::single->ingameMission->Targets(isSideTarget).push_back(&Pose());
}

void MissionNode::RemoveTarget(bool isSideTarget) {
    std::vector<Ref<Transform>>& targets = CarParkGameRule::single->ingameMission->Targets(isSideTarget);
    if (const auto entry = std::ranges::find(targets, Ref(&Pose())); entry != targets.end())
        targets.erase(entry);
}
