#pragma once

#include "driving/missions/mission_node.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

/// The first step of every script, and the only one that starts itself: drops the bus onto its place.
class SetCarPositionNode : public MissionNode {
public:
    /// The marker that shows the author the place; hidden in play.
    engine::Ref<engine::SceneObject> view;
    bool startDoonce = true;
    bool doOnce = true;

    void MissionInit() override;
    void MissionStart() override;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Reset();
    /// Halts the bus too.
    void SetWheelsEnabled(bool enable);

    engine::Ref<engine::SceneObject> userCar;
    engine::Ref<engine::RigidBody> userCarRigidbody;
    std::vector<engine::Ref<engine::WheelCollider>> wheelColliders;

    DESCRIBE(SetCarPositionNode, MissionNode, view, startDoonce, doOnce, userCar, userCarRigidbody, wheelColliders)
};
