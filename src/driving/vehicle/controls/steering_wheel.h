#pragma once

#include "driving/vehicle/controls/axis_control.h"
#include "engine/ui/pointers/handlers.h"

/// Steering by a wheel that a finger drags round, and that springs back when it is let go.
class SteeringWheel : public AxisControl, public engine::PressHandler, public engine::DragHandler {
public:
    SteeringWheel() : AxisControl("Vertical") {}

    float m_MaxSteerAngle = 180; // degrees
    float m_BackSpeed = 720;     // degrees a second

    /// The wheel's centre, in pixels, and the directions from there to the finger.
    engine::Vec2 savePosition{0}, newDir{0}, oldDir{0};
    float zAngle = 0; // degrees, counter-clockwise
    float dir = 0;    // the same as a share of full lock
    bool isDraging = false;

    float valueAxis() const { return Value(); }

    void OnPressed(const engine::Pointer& pointer) override;
    void OnDragged(const engine::Pointer& pointer) override;
    void OnReleased(const engine::Pointer& pointer) override;

    /// Degrees from `a` to `b`, counter-clockwise.
    static float GetAngleDir(engine::Vec2 a, engine::Vec2 b);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Vec2 DirectionTo(const engine::Pointer& pointer);

    DESCRIBE(SteeringWheel, AxisControl, m_MaxSteerAngle, m_BackSpeed, savePosition, newDir, oldDir, zAngle, dir,
             isDraging, valueAxis)
};
