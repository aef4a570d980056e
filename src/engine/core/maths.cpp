/*
 * Does the arithmetic of motion and orientation in free functions that keep no state of their own;
 * SmoothTowards leaves its speed with the caller. Direction, by way of UnitOrZero, turns a vector
 * too short to point anywhere into zero, and AboutAxis and Facing test for that zero before they
 * build a rotation. Rotations are normalised again after sums and products, so that rounding does
 * not build up from call to call.
 */
#include "engine/core/maths.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float shortestLength = 1e-5f;

// The comparison is also false for a length that is not a number, so such a vector becomes zero
// too.
template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > shortestLength ? vector / length : Vector(0);
}

// Expects a unit vector. Within about 26 degrees of straight up or down the cross product with up
// shrinks towards zero, so another axis takes over there.
Vec3 AnyPerpendicular(Vec3 direction) {
    return glm::normalize(glm::cross(std::abs(direction.y) < 0.9f ? upAxis : -forwardAxis, direction));
}

} // namespace

float Blend(float from, float to, float share) {
    return glm::mix(from, to, Saturate(share));
}

Vec2 Blend(Vec2 from, Vec2 to, float share) {
    return glm::mix(from, to, Saturate(share));
}

Vec3 Blend(Vec3 from, Vec3 to, float share) {
    return glm::mix(from, to, Saturate(share));
}

Color Blend(Color from, Color to, float share) {
    return Color::From(glm::mix(from.ToVec4(), to.ToVec4(), Saturate(share)));
}

Quat Blend(Quat from, Quat to, float share) {
    share = Saturate(share);
    // q and -q are the same rotation, and a negative dot product means the blend would go the long
    // way round. The weighted sum is shorter than 1 in between, hence the normalising.
    return glm::normalize(from * (1 - share) + (glm::dot(from, to) < 0 ? -to : to) * share);
}

float ShareBetween(float from, float to, float value) {
    // Equal ends would divide by zero. Descending ends work: from 10 to 0, the value 4 gives -6 /
    // -10 = 0.6.
    return from == to ? 0 : Saturate((value - from) / (to - from));
}

float Approach(float value, float goal, float step) {
    return std::abs(goal - value) <= step ? goal : value + std::copysign(step, goal - value);
}

Vec3 Approach(Vec3 value, Vec3 goal, float step) {
    return glm::distance(value, goal) <= step ? goal : value + Direction(goal - value) * step;
}

Quat Approach(Quat value, Quat goal, float degrees) {
    // The turn still to go, in the frame of `value`, which is why the step is multiplied on the
    // right below. Flipping the goal keeps w from being negative, so the angle stays within 180
    // degrees.
    const Quat turn = glm::inverse(value) * (glm::dot(value, goal) < 0 ? -goal : goal);
    const Vec3 axis{turn.x, turn.y, turn.z};
    const float remaining = glm::degrees(2 * std::atan2(glm::length(axis), turn.w));
    return remaining <= degrees ? goal : glm::normalize(value * AboutAxis(axis, degrees));
}

float SmoothTowards(float current, float target, float& speed, float smoothTime, float seconds, float maxSpeed) {
    // Written as a negation so that a time that is not a number also returns here, with `speed`
    // untouched.
    if (!(seconds > 0))
        return current;
    smoothTime = std::max(smoothTime, 0.0001f);
    const float frequency = 2 / smoothTime;
    const float x = frequency * seconds;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x); // close to e^-x
    const float farthest = maxSpeed * smoothTime;
    // The speed limit works by pulling the target nearer. From 0 to 100 with a limit of 10 and a
    // smoothing time of 0.5, the change is held to -5 and the spring aims at 5.
    const float change = std::clamp(current - target, -farthest, farthest);
    const float held = current - change;
    const float push = (speed + frequency * change) * seconds;
    speed = (speed - frequency * push) * decay;
    float next = held + (change + push) * decay;
    // Both sides are true when a rising value has gone beyond the target, both false when a
    // falling one has reached or passed it. Clearing the speed keeps the next call from carrying
    // on past it.
    if ((target - current > 0) == (next > target)) {
        next = target;
        speed = 0;
    }
    return next;
}

int RoundToInt(double value) {
    return Truncate(std::nearbyint(value));
}

int Truncate(double value) {
    using Limits = std::numeric_limits<int>;
    // Converting a double outside the range of int is undefined, so the clamp must come before the
    // cast.
    return std::isnan(value) ? 0 : static_cast<int>(glm::clamp<double>(value, Limits::min(), Limits::max()));
}

float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle plus 360 can round to exactly 360, which belongs at 0.
    return wrapped < 360 ? wrapped : 0;
}

float TurnBetween(float from, float to) {
    // From 10 to 350 wraps to 340 and becomes -20; from 350 to 10 gives 20. A half turn comes out
    // as 180, not -180.
    const float turn = WrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

Vec2 Direction(Vec2 vector) {
    return UnitOrZero(vector);
}

Vec3 Direction(Vec3 vector) {
    return UnitOrZero(vector);
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Adding 0.0f turns a dot product of -0 into +0; atan2(0, -0) would be 180 degrees instead of
    // 0 for a vector without length.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f));
}

float HeadingOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

Quat FromAngles(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, upAxis) * glm::angleAxis(radians.x, rightAxis) *
           glm::angleAxis(radians.z, forwardAxis);
}

Vec3 ToAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The length of the turned forward axis on the ground plane. Near zero, its x and z no longer
    // tell a heading.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one and the same turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
}

Quat AboutAxis(Vec3 axis, float degrees) {
    axis = Direction(axis);
    return axis == Vec3(0) ? noRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quat Facing(Vec3 forward, Vec3 up) {
    forward = Direction(forward);
    if (forward == Vec3(0))
        return noRotation;

    Vec3 right = Direction(glm::cross(up, forward));
    // Zero when `forward` runs along `up`, or `up` has no length.
    if (right == Vec3(0))
        right = AnyPerpendicular(forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    from = Direction(from);
    to = Direction(to);
    const float alignment = glm::dot(from, to);
    // For opposite directions both the cross product and 1 + alignment vanish, leaving nothing to
    // normalise, so half a turn about some perpendicular is used.
    if (alignment < -0.999999f)
        return AboutAxis(AnyPerpendicular(from), 180);
    // Normalising (1 + cos, sin * axis) halves the angle as a quaternion needs. If either
    // direction is zero this is (1, 0, 0, 0), no rotation.
    return glm::normalize(Quat(1 + alignment, glm::cross(from, to)));
}

} // namespace engine
