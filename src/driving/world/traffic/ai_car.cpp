/*
 * Steers a car towards a waypoint each frame and drives it along its own forward axis each physics
 * step.
 */
#include "driving/world/traffic/ai_car.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

using namespace engine;

namespace {

constexpr float turnSpeed = 100;     // degrees a second
constexpr float arrivalDistance = 3; // metres
constexpr float cruisingSpeed = 10;  // metres a second
constexpr float downForce = 10'000;  // newtons

} // namespace

void RoadPoint::OnTriggerEnter(Collider& other) {
    // A waypoint that already has a successor ignores the touch, so its link stays as authored.
    if (const auto* touched = next ? nullptr : other.Get<RoadPoint>()) {
        next = touched->next;
        touched->Object().Destroy();
    }
}

void AICar::OnFrame() {
    if (!point)
        return;

    const Vec3 toPoint = point->Pose().Position() - Pose().Position();
    Pose().SetRotation(Approach(Pose().Rotation(), Facing(Level(toPoint)), turnSpeed * Clock::FrameTime()));
    if (glm::length(toPoint) < arrivalDistance)
        point = point->next;
}

void AICar::OnPhysicsStep() {
    const Ref<RigidBody> body = Get<RigidBody>();
    // This replaces the whole velocity, vertical part included, so speed from earlier pushes does
    // not build up.
    body->SetVelocity(Pose().Forward() * cruisingSpeed);
    body->Push(-Pose().Up() * downForce);
}
