#pragma once

#include "playtest/autopilot/planning/tariff.h"

namespace autopilot {

/// Irons out the weaving of a chain of moves: wherever one even curve between two of its forward waypoints is cheaper
/// than what lies between them, it takes their place.
void Smooth(std::vector<Waypoint>& waypoints, const Tariff& tariff);

} // namespace autopilot
