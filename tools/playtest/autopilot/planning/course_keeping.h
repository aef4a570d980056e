#pragma once

#include "playtest/autopilot/map/footprint.h"

namespace autopilot {

/// Metres by which a point lies to the right of a pose's line.
inline float OffsetFrom(const Pose& course, Vec2 point) {
    return glm::dot(point - course.position, RightOf(course.Forward()));
}

/// The curvature that brings an axle back onto a course, most of the way within three times `reach` metres.
inline float CurvatureTowards(const Pose& course, const Pose& axle, int direction, float reach) {
    constexpr float damping = 1.7f;
    constexpr float steepestApproach = 0.8f; // radians
    const float approach =
        glm::clamp(OffsetFrom(course, axle.position) / (damping * reach), -steepestApproach, steepestApproach);
    return -(approach + direction * Wrapped(axle.heading - course.heading)) * damping / reach;
}

} // namespace autopilot
