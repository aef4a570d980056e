#pragma once

#include "engine/core/maths.h"

#include <algorithm>

namespace engine {
class BoxCollider;
class Transform;
} // namespace engine

// The autopilot sees the town from above: a point is (x, z), and angles are radians, clockwise from +z.
namespace autopilot {

using engine::Vec2;

inline Vec2 FromAbove(engine::Vec3 point) {
    return {point.x, point.z};
}

inline Vec2 RightOf(Vec2 forward) {
    return {forward.y, -forward.x};
}

/// Into -pi..pi.
inline float Wrapped(float angle) {
    return std::remainder(angle, glm::two_pi<float>());
}

struct Pose {
    Vec2 position{0};
    float heading = 0;

    static Pose Of(const engine::Transform& transform);
    static Pose Along(Vec2 position, Vec2 forward) { return {position, std::atan2(forward.x, forward.y)}; }
    Vec2 Forward() const { return {std::sin(heading), std::cos(heading)}; }
    /// After a distance, negative in reverse, along a circle; positive curvature lies to the right.
    Pose After(float distance, float curvature = 0) const;
};

/// The rectangle of ground that something covers.
struct Footprint {
    Vec2 middle{0};
    Vec2 forward{0, 1};
    Vec2 halfSize{0}; // across, along

    static Footprint Of(const engine::BoxCollider& box);
    /// Shares of the half size: (1, 1) is the front right corner.
    Vec2 At(Vec2 share) const;
    /// Metres between the two, a little less past their corners; negative when they overlap.
    float GapTo(const Footprint& other) const;
};

} // namespace autopilot
