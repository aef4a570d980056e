#pragma once

#include "engine/scene/scene.h"
#include "engine/spline/spline.h"

/// On a lane's spline: the roads that go on from its last control point.
class TrafficPointInfo : public engine::Component {
public:
    std::vector<engine::SplinePoint> nextSegments;

    /// Any of them; no point at a dead end.
    engine::SplinePoint GetNextTarget() const;

    DESCRIBE(TrafficPointInfo, Component, nextSegments)
};

/// A car of the traffic. It is moved by its transform from control point to control point, brakes for what is ahead,
/// stands for a while after a bump, and vanishes when the bus's traffic zone leaves it behind.
class NpcCar : public engine::Component {
public:
    enum class NpcCarState { run, hit, pause };
    BOOST_DESCRIBE_NESTED_ENUM(NpcCarState, run, hit, pause)

    engine::SplinePoint target;
    /// Looks for obstacles along its forward axis.
    engine::Ref<engine::Transform> ray;
    float rayDistance = 0.5f; // metres
    float speed = 5;          // metres a second
    float hitSleepTime = 5;   // seconds
    engine::LayerMask groundLayer;
    engine::LayerMask barrierLayer;
    NpcCarState state = NpcCarState::run;
    float nowSpeed = 0;
    std::vector<engine::Ref<engine::Transform>> wheels;

    void ChangeToRun() { state = NpcCarState::run; }
    /// Seconds since it last moved.
    float StandingTime() const { return standingTime; }
    void Pause() {}
    void Hit() {}

private:
    void OnFirstFrame() override { nowSpeed = speed; }
    void OnFrame() override;
    void OnCollision(const engine::Collision& collision) override;
    void OnTriggerLeave(engine::Collider& other) override;

    void Drive(float seconds);
    void TakeNextTarget();
    void MindTheWay(float seconds);

    /// Where the car and its target last stood, without height, when they were compared for arrival.
    engine::Vec3 point1{0}, point2{0};
    float standingTime = 0;

    DESCRIBE(NpcCar, Component, target, ray, rayDistance, speed, hitSleepTime, groundLayer, barrierLayer, state,
             nowSpeed, wheels, point1, point2, ChangeToRun, Pause, Hit, StandingTime)
};
