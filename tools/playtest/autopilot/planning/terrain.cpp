#include "playtest/autopilot/planning/terrain.h"

namespace autopilot {
namespace {

// Costs.
constexpr float strayingCost = 0.35f; // for each square metre of distance from the lane
constexpr float offLaneCost = 1.2f;   // the most that that comes to, as in a yard
constexpr float wrongSideCost = 1.5f;
constexpr float reversingCost = 3.5f;
constexpr float pushingTrailerCost = 2;
constexpr float overhangCost = 0.3f; // for each corner that sweeps a pavement
constexpr float closeCost = 2, tightCost = 30;

// Metres.
constexpr float comfortableGap = 0.9f, tightGap = 0.3f;
constexpr float laneSlack = 0.35f;
/// Between the ground under a wheel and under the middle of its axle: more is a quay's edge or a bank.
constexpr float highestStep = 0.5f;

/// Radians between the bus and its trailer, short of where reversing can no longer straighten them.
constexpr float sharpestBend = 0.9f;

} // namespace

float Terrain::GapAt(const Stance& stance) const {
    const float gap = obstacles.GapAround(rig.Hull(stance.bus));
    return rig.HasTrailer() ? std::min(gap, obstacles.GapAround(rig.TrailerHull(stance))) : gap;
}

float Terrain::ReversingCost() const {
    return reversingCost + pushingTrailerCost * rig.HasTrailer();
}

float Terrain::LaneCost(Vec2 point, Vec2 forward, float slack) const {
    const auto lane = roads.LaneAt(point, forward);
    const float distance = lane ? lane->distance : RoadMap::laneReach;
    const float astray = std::max(distance - slack, 0.0f);
    const auto oncoming = distance > RoadMap::laneReach / 2 ? roads.LaneAt(point, -forward) : std::nullopt;
    const bool isOnWrongSide = oncoming && oncoming->distance < distance;
    return 1 + std::min(strayingCost * astray * astray, offLaneCost) + (isOnWrongSide ? wrongSideCost : 0);
}

float Terrain::GroundCost(Vec2 axle, Vec2 forward, float halfTrack) const {
    float cost = 0;
    for (const float side : {-halfTrack, halfTrack}) {
        const Vec2 wheel = axle + RightOf(forward) * side;
        if (roads.IsPaved(wheel))
            continue;
        const auto under = roads.HeightAt(wheel), between = roads.HeightAt(axle);
        const auto ahead = roads.HeightAt(wheel + forward), behind = roads.HeightAt(wheel - forward);
        for (const auto& other : {between, ahead, behind})
            if (!under || !other || std::abs(*under - *other) > highestStep)
                return impassable;
        cost += unpavedCost / 2;
    }
    return cost;
}

float Terrain::CostAt(const Stance& stance, int direction, float leastGap) const {
    const float gap = GapAt(stance);
    if (gap < leastGap || (direction < 0 && std::abs(stance.bus.heading - stance.trailerHeading) > sharpestBend))
        return impassable;

    const Footprint hull = rig.Hull(stance.bus);
    const Vec2 frontAxle = stance.bus.position + hull.forward * rig.Wheelbase();
    float cost =
        direction > 0 ? LaneCost((stance.bus.position + frontAxle) / 2.0f, hull.forward, laneSlack) : ReversingCost();

    cost += closeCost * engine::ShareBetween(comfortableGap, tightGap, gap);
    cost += tightCost * engine::ShareBetween(tightGap, 0, gap);
    for (const Vec2 axle : {stance.bus.position, frontAxle})
        cost += GroundCost(axle, hull.forward, hull.halfSize.x);
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
        cost += roads.IsPaved(hull.At(corner)) ? 0 : overhangCost;
    if (rig.HasTrailer()) {
        const Footprint trailer = rig.TrailerHull(stance);
        cost += GroundCost(trailer.middle, trailer.forward, trailer.halfSize.x);
    }
    return cost;
}

} // namespace autopilot
