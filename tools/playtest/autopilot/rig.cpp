/*
 * Measures the bus and its trailer once, then answers from those measures how the pair lies and
 * moves on the ground. The constructor reads the scene; Now and Speed read the live pose and
 * velocity, while the hulls, Leader, BusCurvature and Advance work on whatever stance they are
 * given, so a planner can ask about places where the bus is not. Without a trailer the draw length
 * stays 0, and the motion methods take that as their sign to treat the bus alone.
 */
#include "playtest/autopilot/rig.h"

#include "driving/vehicle/party_bus.h"
#include "engine/physics/ball_joint.h"
#include "engine/physics/collider.h"

namespace autopilot {
namespace {

using namespace engine;

/// A plan's circles are so much wider than the steering allows.
constexpr float lockReserve = 1.12f;
constexpr float manoeuvringSpeed = 2.4f; // metres a second

BoxCollider& SolidOf(SceneObject& vehicle) {
    for (BoxCollider* box : vehicle.FindAllBelow<BoxCollider>())
        if (box->Object().Layer() == Layers::Named("Bus"))
            return *box;
    throw std::runtime_error(vehicle.name + " has no box on the layer Bus");
}

Vec3 SizeOf(const BoxCollider& box) {
    return box.size * box.Pose().Scale();
}

// Keeps the hull's middle as a distance ahead of the axle: with the box's middle at z = 1 and the
// axle at z = -2 it is 3. Any sideways offset is dropped.
Footprint HullFromAxle(SceneObject& vehicle, float axleZ) {
    const BoxCollider& box = SolidOf(vehicle);
    const float middleZ = vehicle.Pose().ToLocal(box.Pose().ToWorld(box.center)).z;
    return {{0, middleZ - axleZ}, {0, 1}, FromAbove(SizeOf(box)) / 2.0f};
}

Footprint Placed(const Footprint& fromAxle, const Pose& axle) {
    const Vec2 forward = axle.Forward();
    return {axle.position + forward * fromAxle.middle.y, forward, fromAxle.halfSize};
}

} // namespace

Rig::Rig(VehicleController& driven) : vehicle(&driven), body(driven.Get<RigidBody>()) {
    const Transform& pose = driven.Pose();
    rearAxle = {0, 0, pose.ToLocal(driven.rearWheels.at(0)->Pose().Position()).z};
    wheelbase = pose.ToLocal(driven.frontWheels.at(0)->Pose().Position()).z - rearAxle.z;
    hull = HullFromAxle(driven.Object(), rearAxle.z);
    const BoxCollider& solid = SolidOf(driven.Object());
    height = pose.ToLocal(solid.Pose().ToWorld(solid.center)).y + SizeOf(solid).y / 2;
    planningRadius = driven.TurnRadius(manoeuvringSpeed) * lockReserve;

    const Ref<SceneObject> hitched = driven.Get<PartyBus>()->nowConnetBody;
    if (!hitched || !hitched->Get<BallJoint>()->ConnectedBody())
        return;
    trailer = hitched->Get<RigidBody>();
    hitchOffset = rearAxle.z - pose.ToLocal(hitched->Pose().Position()).z;
    drawLength = -hitched->Pose().ToLocal(hitched->FindBelow<WheelCollider>()->Pose().Position()).z;
    trailerHull = HullFromAxle(*hitched, -drawLength);
}

bool Rig::Owns(const SceneObject& object) const {
    return vehicle->Object().Contains(object) || (trailer && trailer->Object().Contains(object));
}

Stance Rig::Now() const {
    const Pose bus{FromAbove(vehicle->Pose().ToWorld(rearAxle)), Pose::Of(vehicle->Pose()).heading};
    // The trailer's heading is given within half a turn of the bus's, so that plain subtraction
    // yields the bend. With the bus at 3.1 and the trailer at -3.1 radians it becomes about 3.18,
    // a bend of -0.08.
    return {bus, trailer ? bus.heading + Wrapped(Pose::Of(trailer->Pose()).heading - bus.heading) : bus.heading};
}

float Rig::Speed() const {
    return body->LocalVelocity().z;
}

Footprint Rig::Hull(const Pose& bus) const {
    return Placed(hull, bus);
}

Pose Rig::TrailerAxle(const Stance& stance) const {
    return Pose{stance.bus.After(-hitchOffset).position, stance.trailerHeading}.After(-drawLength);
}

Footprint Rig::TrailerHull(const Stance& stance) const {
    return Placed(trailerHull, TrailerAxle(stance));
}

Pose Rig::Leader(const Stance& stance, int direction) const {
    return direction < 0 && drawLength > 0 ? TrailerAxle(stance) : stance.bus;
}

float Rig::BusCurvature(const Stance& stance, int direction, float leaderCurvature) const {
    if (direction > 0 || drawLength == 0)
        return leaderCurvature;

    // The hitch lies behind the axle, so turning the bus swings it sideways, and that steers the trailer directly.
    const float bend = stance.bus.heading - stance.trailerHeading;
    // The clamp keeps the tangent away from its pole, but the result may still be tighter than the
    // planning radius. From a straight rig with a draw length of 4 and a hitch offset of 2, a
    // trailer curvature of 0.1 asks the bus for -0.2: it first has to steer the other way.
    return std::tan(glm::clamp(bend - std::atan(drawLength * leaderCurvature), -1.0f, 1.0f)) / hitchOffset;
}

Stance Rig::Advance(const Stance& stance, float distance, float busCurvature) const {
    const Pose bus = stance.bus.After(distance, busCurvature);
    if (drawLength == 0)
        return {bus, bus.heading};

    // Radians that the trailer turns for each metre of the bus: the bend pulls it round, and the
    // hitch's sideways swing counts against that.
    const auto turnRate = [&](float bend) {
        return (std::sin(bend) - hitchOffset * busCurvature * std::cos(bend)) / drawLength;
    };
    const float bend = stance.bus.heading - stance.trailerHeading;
    // Taking the rate at the middle of the step follows the changing bend better than the rate at
    // its start. In reverse the distance is negative, so an uncorrected bend grows.
    const float bendHalfway = bend + (busCurvature - turnRate(bend)) * distance / 2;
    return {bus, stance.trailerHeading + turnRate(bendHalfway) * distance};
}

// Climbs in steps while the circle at the next speed, with the reserve, still fits the curvature;
// for 0.05 that circle must stay under 17.9 metres. The result is at least the manoeuvring speed,
// even for a curvature too tight for it, and can end up to one step above the top speed.
float Rig::SpeedFor(float curvature) const {
    constexpr float speedStep = 0.2f;
    const float topSpeed = vehicle->maxSpeed / VehicleController::kmhPerMetreASecond;
    float speed = manoeuvringSpeed;
    while (speed <= topSpeed && vehicle->TurnRadius(speed + speedStep) * lockReserve * std::abs(curvature) < 1)
        speed += speedStep;
    return speed;
}

} // namespace autopilot
