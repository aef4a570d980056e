/*
 * Shows a marker and registers a target when a step starts, and takes both back through Withdraw.
 * Subclasses supply the marker and call Withdraw from their own completion, because TargetNode
 * does not override MissionComplete.
 */
#include "driving/missions/steps/target_node.h"

#include "driving/level/bus_parts.h"
#include "driving/world/minimap/mini_map_marks.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

void TargetNode::OnCreate() {
    // The colour is settled once, at creation; changing isOther later does not recolour the point.
    if (auto* point = isOther ? Marker().Get<MiniMapPoint>() : nullptr)
        point->uiColor = colors::red;
}

void TargetNode::MissionInit() {
    MissionNode::MissionInit();
    Marker().SetActive(false);
}

void TargetNode::MissionStart() {
    MissionNode::MissionStart();
    Marker().SetActive(true);
    AddTarget(isOther);
}

void TargetNode::Withdraw() {
    RemoveTarget(isOther);
    Marker().SetActive(false);
}

void GuidePointNode::OnCreate() {
    TargetNode::OnCreate();
    if (auto* renderer = isOther ? view->Get<MeshRenderer>() : nullptr; renderer && renderer->material)
        renderer->OwnMaterial()->SetColor("_Color", colors::red);
}

void GuidePointNode::GetExData() {
    TargetNode::GetExData();
    RegisterFields({"isOther"});
}

void GuidePointNode::OnTriggerEnter(Collider& other) {
    // Driving through before the step is active does nothing.
    if (isActive && IsDetectionBox(other))
        MissionComplete();
}

void GuidePointNode::MissionComplete() {
    Withdraw();
    TargetNode::MissionComplete();
}
