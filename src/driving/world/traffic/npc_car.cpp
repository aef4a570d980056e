/*
 * Drives a traffic car along splines by placing its transform each frame. While it runs, a frame
 * steers and moves it, picks the next target on arrival, and then sets the speed that the next
 * frame will use. A collision with a body suspends all this until a timer sets it running again.
 * The car destroys itself when it has no target left or the traffic zone leaves it.
 */
#include "driving/world/traffic/npc_car.h"

#include "driving/level/bus_parts.h"
#include "engine/physics/rays.h"
#include "engine/physics/rigid_body.h"

using namespace engine;

namespace {

constexpr float steeringRate = 2;        // a second
constexpr float levellingRate = 5;       // a second
constexpr float groundReach = 10;        // metres above and below
constexpr float arrivalDistance = 6;     // metres
constexpr float braking = 30;            // metres a second, each second
constexpr float acceleration = 3;        // metres a second, each second
constexpr float wheelTurnPerMetre = 100; // degrees

} // namespace

SplinePoint TrafficPointInfo::GetNextTarget() const {
    return nextSegments.empty() ? SplinePoint() : Chance().Pick(nextSegments);
}

void NpcCar::OnFrame() {
    // Counted before the state check, so that the wait after a bump is included.
    standingTime = nowSpeed > 0 ? 0 : standingTime + Clock::FrameTime();
    if (state != NpcCarState::run)
        return;
    // With nowhere to go it would block its lane for good.
    if (!target)
        return Object().Destroy();

    const float seconds = Clock::FrameTime();
    Ref(Get<RigidBody>())->Sleep();
    Drive(seconds);
    point1 = Level(Pose().Position());
    point2 = Level(target.Position());
    if (glm::distance(point1, point2) < arrivalDistance)
        TakeNextTarget();
    MindTheWay(seconds);

    for (const Ref<Transform> wheel : wheels)
        wheel->TurnBy({nowSpeed * seconds * wheelTurnPerMetre, 0, 0});
}

void NpcCar::Drive(float seconds) {
    Vec3 position = Pose().Position();
    // The share turned grows with the frame's length: at 0.02 seconds the heading moves 4 percent
    // of the way to the target.
    const Vec3 heading = Blend(Pose().Forward(), Direction(target.Position() - position), steeringRate * seconds);
    // A zero heading gives no direction to face, so the car keeps its rotation.
    Quat rotation = Direction(heading) == Vec3(0) ? Pose().Rotation() : Facing(heading);

    const Vec3 up = rotation * upAxis;
    // The ray starts 10 metres above the car and reaches 10 metres below it, so it finds the
    // ground even if the car has sunk under it.
    if (const auto ground = CastRay(position + up * groundReach, -up, 2 * groundReach, groundLayer)) {
        position = ground->point;
        // Keeps just the yaw and then tilts it to the slope, so the old pitch and roll fade out.
        const Quat onGround = RotationBetween(upAxis, ground->normal) * AboutAxis(upAxis, ToAngles(rotation).y);
        rotation = Blend(rotation, onGround, levellingRate * seconds);
    }

    Pose().Place(position + rotation * forwardAxis * nowSpeed * seconds, rotation);
}

void NpcCar::TakeNextTarget() {
    if (!target.IsLast()) {
        target = target.Next();
        return;
    }
    const auto* junction = target.spline->Get<TrafficPointInfo>();
    // An empty target makes OnFrame destroy the car in the next frame.
    target = junction ? junction->GetNextTarget() : SplinePoint();
}

void NpcCar::MindTheWay(float seconds) {
    // At the default speed of 5, stopping takes about 0.17 seconds and getting back to speed about
    // 1.7.
    if (CastRay(ray->Position(), ray->Forward(), rayDistance, barrierLayer))
        nowSpeed = Approach(nowSpeed, 0, braking * seconds);
    else
        nowSpeed = Approach(nowSpeed, speed, acceleration * seconds);
}

void NpcCar::OnCollision(const Collision& collision) {
    // Further bumps during the wait are ignored, so they do not start a second timer.
    if (!collision.otherBody || state != NpcCarState::run)
        return;
    state = NpcCarState::hit;
    nowSpeed = 0;
    InvokeAfter(hitSleepTime, &NpcCar::ChangeToRun);
}

void NpcCar::OnTriggerLeave(Collider& other) {
    if (IsTrafficZone(other))
        Object().Destroy();
}
