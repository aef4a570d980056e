#pragma once

#include "engine/scene/scene.h"

/// A waypoint of the older traffic. It takes over the successor of one that it touches, and goes at its first frame.
class RoadPoint : public engine::Component {
public:
    engine::Ref<RoadPoint> next;

private:
    void OnFirstFrame() override { Object().Destroy(); }
    void OnTriggerEnter(engine::Collider& other) override;

    DESCRIBE(RoadPoint, Component, next)
};

/// A car of the older traffic, pushed along by physics from waypoint to waypoint. Without one it goes straight on.
class AICar : public engine::Component {
public:
    engine::Ref<RoadPoint> point;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    DESCRIBE(AICar, Component, point)
};
