/*
 * A drag adds to zAngle the angle that the finger has swept round the centre since the last event.
 * Each frame turns the wheel by it and writes it to the axis as a share of full lock; with no
 * finger on the wheel, the angle first runs back towards 0.
 */
#include "driving/vehicle/controls/steering_wheel.h"

using namespace engine;

void SteeringWheel::OnFirstFrame() {
    savePosition = Pose().Position();
}

void SteeringWheel::OnFrame() {
    if (!isDraging)
        zAngle = Approach(zAngle, 0, m_BackSpeed * Clock::FrameTime());
    Pose().SetAngles({0, 0, zAngle});
    dir = zAngle / m_MaxSteerAngle;
    // Counter-clockwise is positive, so a turn to the left goes out negative: 90 of 180 degrees
    // writes -0.5.
    axis.Set(-dir);
}

void SteeringWheel::OnPressed(const Pointer& pointer) {
    oldDir = DirectionTo(pointer);
    isDraging = true;
}

void SteeringWheel::OnDragged(const Pointer& pointer) {
    newDir = DirectionTo(pointer);
    // GetAngleDir runs from the new direction back to the old one, hence the minus. Summing small
    // steps lets the wheel be turned through any angle up to its lock.
    zAngle = glm::clamp(zAngle - GetAngleDir(newDir, oldDir), -m_MaxSteerAngle, m_MaxSteerAngle);
    oldDir = newDir;
}

void SteeringWheel::OnReleased(const Pointer&) {
    isDraging = false;
}

/// The centre is read anew at a press too, or the wheel would jump after the window has been resized.
Vec2 SteeringWheel::DirectionTo(const Pointer& pointer) {
    savePosition = Pose().Position();
    return Direction(pointer.position - savePosition);
}

float SteeringWheel::GetAngleDir(Vec2 a, Vec2 b) {
    const float angle = AngleBetween(Vec3(a, 0), Vec3(b, 0));
    // AngleBetween has no sign, so the cross product supplies it: from (1, 0) to (0, 1) it is 1,
    // which gives +90.
    return a.x * b.y - a.y * b.x < 0 ? -angle : angle;
}
