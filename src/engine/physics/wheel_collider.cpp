/*
 * Ties the component to a Tyre that it owns: enabling and disabling add it to the Dynamics and
 * take it out, and its state answers for ground, skid and hub.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/simulation/tyre.h"

namespace engine {

WheelCollider::WheelCollider() : tyre(std::make_unique<Tyre>(*this)) {}
WheelCollider::~WheelCollider() = default;

bool WheelCollider::IsOnGround() const {
    return tyre->IsOnGround();
}

float WheelCollider::Skid() const {
    return tyre->Skid();
}

Vec3 WheelCollider::HubPosition() const {
    return Pose().Position() + Pose().Up() * tyre->Rise();
}

Quat WheelCollider::HubRotation() const {
    return Pose().Rotation() * FromAngles({tyre->Roll(), steerAngle, 0});
}

void WheelCollider::OnEnable() {
    Dynamics::Current().Add(*tyre);
}

void WheelCollider::OnDisable() {
    // Without this, a disabled wheel would go on reporting its last ground and skid.
    tyre->Lift();
    Dynamics::Current().Remove(*tyre);
}

} // namespace engine
