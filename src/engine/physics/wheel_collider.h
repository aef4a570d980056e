#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

class Tyre;

/// A sprung wheel that carries the rigid body above it and rolls along that body's z axis. Its object stands where the
/// hub is when the vehicle rests on level ground; the spring is made to fit the weight that falls on it.
class WheelCollider final : public Component {
public:
    WheelCollider();
    ~WheelCollider() override;

    float radius = 0.5f;
    float travel = 0.2f;    // metres that the hub can rise
    float frequency = 1.4f; // bounces a second
    float damping = 0.5f;   // 1 just fails to bounce
    float grip = 1;         // greatest force along the ground, as a share of the load
    /// How far above the ground the tyre's forces reach the body. The nearer the centre of mass, the less it leans.
    float leverHeight = 0.3f;

    float steerAngle = 0; // degrees, positive to the right
    float driveForce = 0; // newtons, positive forwards
    float brakeForce = 0; // newtons

    bool IsOnGround() const;
    /// Metres a second at which the tyre slides sideways.
    float Skid() const;
    /// Where the wheel is to be drawn: sprung, steered and rolled.
    Vec3 HubPosition() const;
    Quat HubRotation() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<Tyre> tyre;

    DESCRIBE(WheelCollider, Component, radius, travel, frequency, damping, grip, leverHeight, IsOnGround)
};

} // namespace engine
