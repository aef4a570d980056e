#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Metres; x right, y up, z forward. Angles are degrees. glm's vectors start undefined, so always give them a value.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 rightAxis{1, 0, 0};
inline const Vec3 upAxis{0, 1, 0};
inline const Vec3 forwardAxis{0, 0, 1};
inline const Quat noRotation{1, 0, 0, 0};

struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    static Color From(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    bool operator==(const Color&) const = default;
};

namespace colors {
constexpr Color clear{0, 0, 0, 0};
constexpr Color black{0, 0, 0, 1};
constexpr Color white{1, 1, 1, 1};
constexpr Color red{1, 0, 0, 1};
constexpr Color green{0, 1, 0, 1};
constexpr Color blue{0, 0, 1, 1};
} // namespace colors

inline float Saturate(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// The value `share` of the way from one to the other; the share is held to 0..1.
float Blend(float from, float to, float share);
Vec2 Blend(Vec2 from, Vec2 to, float share);
Vec3 Blend(Vec3 from, Vec3 to, float share);
Color Blend(Color from, Color to, float share);
Quat Blend(Quat from, Quat to, float share);

/// Where `value` lies between the two, held to 0..1; 0 when they are equal.
float ShareBetween(float from, float to, float value);

/// A step of at most `step` towards the goal, never past it.
float Approach(float value, float goal, float step);
Vec3 Approach(Vec3 value, Vec3 goal, float step);
Quat Approach(Quat value, Quat goal, float degrees);

/// A critically damped step towards the target, which it never passes. `speed` carries the motion from one call to the
/// next; the smoothing time is roughly how long the way takes, and nothing changes for a step of no time.
float SmoothTowards(float current, float target, float& speed, float smoothTime, float seconds,
                    float maxSpeed = std::numeric_limits<float>::infinity());

/// Halves go to the even neighbour. Both hold to the range of int, and give 0 for not-a-number.
int RoundToInt(double value);
int Truncate(double value);

/// Into 0..360.
float WrapAngle(float degrees);
/// The shorter turn from one angle to the other, in -180..180.
float TurnBetween(float from, float to);

/// Length 1, or zero for a vector too short to have a direction.
Vec2 Direction(Vec2 vector);
Vec3 Direction(Vec3 vector);
/// Without its height.
inline Vec3 Level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
/// Unsigned; 0 when either has no length.
float AngleBetween(Vec3 a, Vec3 b);
/// The yaw that turns +z into the direction.
float HeadingOf(Vec3 direction);

/// Euler angles are applied z, x, y. Positive yaw turns +z towards +x; positive pitch lowers the nose.
Quat FromAngles(Vec3 degrees);
/// Each in 0..360.
Vec3 ToAngles(Quat rotation);
Quat AboutAxis(Vec3 axis, float degrees);
/// Turns +z into `forward`, keeping +y as near to `up` as it can. No rotation for a zero direction.
Quat Facing(Vec3 forward, Vec3 up = upAxis);
/// The shortest rotation from one direction to the other.
Quat RotationBetween(Vec3 from, Vec3 to);

} // namespace engine
