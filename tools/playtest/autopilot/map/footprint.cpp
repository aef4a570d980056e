/*
 * Flattens transforms and box colliders into poses and rectangles on the ground, and measures the
 * gap between two such rectangles.
 */
#include "playtest/autopilot/map/footprint.h"

#include "engine/physics/collider.h"

namespace autopilot {

using namespace engine;

Pose Pose::Of(const Transform& transform) {
    return {FromAbove(transform.Position()), glm::radians(HeadingOf(transform.Forward()))};
}

Pose Pose::After(float distance, float curvature) const {
    const float turn = distance * curvature;
    // Moves along the heading halfway through the turn, which is the direction of the arc's chord.
    // The arc's length stands for the chord's, so short steps are closest: 10 m at curvature 0.1
    // moves 10 m, where the chord is 9.59 m.
    return {position + Pose{{}, heading + turn / 2}.Forward() * distance, heading + turn};
}

Footprint Footprint::Of(const BoxCollider& box) {
    const Transform& pose = box.Pose();
    Footprint print{FromAbove(pose.ToWorld(box.center)), Pose::Of(pose).Forward()};
    for (int axis = 0; axis < 3; ++axis) {
        const Vec2 reach = FromAbove(pose.Matrix()[axis]) * box.size[axis] / 2.0f;
        // Adds up what each of the three box axes covers, so a tilted box still fits within its
        // rectangle.
        print.halfSize += glm::abs(Vec2(glm::dot(reach, RightOf(print.forward)), glm::dot(reach, print.forward)));
    }
    return print;
}

Vec2 Footprint::At(Vec2 share) const {
    return middle + RightOf(forward) * (share.x * halfSize.x) + forward * (share.y * halfSize.y);
}

float Footprint::GapTo(const Footprint& other) const {
    const float along = std::abs(glm::dot(forward, other.forward));
    const float across = std::abs(glm::dot(RightOf(forward), other.forward));
    const auto gapSeenBy = [&](const Footprint& a, const Footprint& b) {
        const Vec2 apart = b.middle - a.middle;
        // Along each axis of a, the distance less both half extents: two rectangles of half length
        // 2, in line and 5 m apart, leave 1 m. One positive axis is enough to part them, hence the
        // maximum.
        const Vec2 gap = glm::abs(Vec2(glm::dot(apart, RightOf(a.forward)), glm::dot(apart, a.forward))) - a.halfSize -
                         b.halfSize * along - Vec2(b.halfSize.y, b.halfSize.x) * across;
        return std::max(gap.x, gap.y);
    };
    return std::max(gapSeenBy(*this, other), gapSeenBy(other, *this));
}

} // namespace autopilot
