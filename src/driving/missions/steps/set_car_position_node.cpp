/*
 * Puts the bus on this node's place in three stages. Creation initialises and starts the step, the
 * first frame that finds a bus moves it and turns its wheels off, and Reset turns them on again
 * one physics step later and completes the step.
 */
#include "driving/missions/steps/set_car_position_node.h"

#include "driving/level/car_park_game_rule.h"
#include "driving/vehicle/vehicle_controller.h"
#include "foundation/data/mode_info.h"

using namespace engine;

void SetCarPositionNode::OnCreate() {
    MissionInit();
    MissionStart();
}

void SetCarPositionNode::MissionInit() {
    MissionNode::MissionInit();
    view->SetActive(false);
}

void SetCarPositionNode::MissionStart() {
    // Only the first call starts the step, so a later one does not restart it.
    if (std::exchange(startDoonce, false))
        MissionNode::MissionStart();
}

void SetCarPositionNode::OnFrame() {
    CarParkGameRule* rule = CarParkGameRule::single.Get();
    // The rule or its bus may not exist yet; doOnce stays set, so the next frame tries again.
    if (!isActive || !doOnce || !rule || !rule->userCar)
        return;

    doOnce = false;
    userCar = &rule->userCar->Object();
    userCarRigidbody = userCar->Get<RigidBody>();
    std::ranges::copy(userCar->FindAllBelow<WheelCollider>(), std::back_inserter(wheelColliders));

    rule->DropBusAt(Pose().Position(), Pose().Angles());
    SetWheelsEnabled(false);
    // Stored after the drop, so the new place is the one that is kept.
    if (ModeInfo::GetSington()->IsFreeMode())
        ModeInfo::GetSington()->StoreCarPosition(userCar->Pose().Position(), userCar->Pose().Angles());
    InvokeAfter(Clock::physicsStep, &SetCarPositionNode::Reset);
}

void SetCarPositionNode::Reset() {
    SetWheelsEnabled(true);
    MissionComplete();
}

void SetCarPositionNode::SetWheelsEnabled(bool enable) {
    for (const Ref<WheelCollider> wheel : wheelColliders)
        wheel->SetEnabled(enable);
    userCarRigidbody->Halt();
}
