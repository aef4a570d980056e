#pragma once

#include "engine/animation/animator.h"

/// The figure of the driver, who turns with the steering of the second virtual-input registry.
class DriverMan : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    float oldAxis = 0;

private:
    void OnFrame() override;

    DESCRIBE(DriverMan, Component, animator, oldAxis)
};
