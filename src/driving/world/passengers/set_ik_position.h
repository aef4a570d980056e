#pragma once

#include "engine/animation/animator.h"

/// Brings a figure's hand or foot to a target within half a second, and keeps it there.
class SetIKPosition : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    /// The object's own, unless set.
    engine::Ref<engine::Animator> animator;
    engine::Limb type = engine::Limb::LeftFoot;
    /// In the target's space.
    engine::Vec3 offset{0};

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetGoal();

    float weight = 0;
    engine::Vec3 pos{0};

    DESCRIBE(SetIKPosition, Component, target, animator, type, offset, weight, pos)
};
