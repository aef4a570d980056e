#pragma once

#include "engine/physics/wheel_collider.h"

/// Makes a wheel's mesh spring, steer and roll as its wheel collider does.
class WheelFollow : public engine::Component {
public:
    engine::Ref<engine::WheelCollider> wheel;
    engine::Vec3 pos{0};
    engine::Quat rot = engine::noRotation;

private:
    void OnFrame() override;

    DESCRIBE(WheelFollow, Component, wheel, pos, rot)
};
