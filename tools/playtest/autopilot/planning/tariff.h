#pragma once

#include "playtest/autopilot/planning/route.h"

namespace autopilot {

/// Prices a stretch of a route: the ground under it, the steering and the changes of gear that it takes, and whether
/// the bus, at the speed that it has now, can slow down for it in time.
struct Tariff {
    const Terrain& terrain;
    float startSpeed;

    /// `driven` is the metres from the route's start to `from`.
    float CostOf(const Waypoint& from, float driven, std::span<const Waypoint> stretch) const;
};

} // namespace autopilot
