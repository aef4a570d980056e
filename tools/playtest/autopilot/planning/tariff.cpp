#include "playtest/autopilot/planning/tariff.h"

namespace autopilot {
namespace {

constexpr float gearChangeCost = 14;
constexpr float fullLockCost = 0.9f; // for each metre
constexpr float steeringCost = 2;    // from straight ahead to full lock
constexpr float tooFastCost = 60;    // for each metre

constexpr float hardBraking = 3; // metres a second squared

/// A bus that touches a wall must still be able to plan its way off it. After that it keeps a margin, which in a turn
/// also covers what its corners sweep between one waypoint and the next.
float LeastGap(const Waypoint& waypoint, float driven) {
    constexpr float escape = 3, touching = -0.08f, margin = 0.1f, sweepPerRadian = 3; // metres
    return driven < escape ? touching : margin + sweepPerRadian * std::abs(waypoint.distance * waypoint.curvature);
}

} // namespace

float Tariff::CostOf(const Waypoint& from, float driven, std::span<const Waypoint> stretch) const {
    const Rig& rig = terrain.rig;
    float cost = 0;
    const Waypoint* before = &from;
    for (const Waypoint& waypoint : stretch) {
        const float length = std::abs(waypoint.distance);
        const float ground =
            terrain.CostAt(waypoint.stance, waypoint.distance < 0 ? -1 : 1, LeastGap(waypoint, driven));
        if (ground >= Terrain::impassable)
            return Terrain::impassable;

        const float lock = waypoint.curvature * rig.PlanningRadius();
        const bool changesGear = before->distance * waypoint.distance < 0;
        cost += (ground + fullLockCost * lock * lock) * length;
        cost += changesGear ? gearChangeCost : steeringCost * std::abs(lock - before->curvature * rig.PlanningRadius());

        if (const float leastSquared = startSpeed * startSpeed - 2 * hardBraking * driven; leastSquared > 1)
            if (changesGear || rig.SpeedFor(waypoint.curvature) + 0.5f < std::sqrt(leastSquared))
                cost += tooFastCost * (changesGear ? leastSquared : length);
        driven += length;
        before = &waypoint;
    }
    return cost;
}

} // namespace autopilot
