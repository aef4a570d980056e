#pragma once

#include "playtest/autopilot/map/footprint.h"

#include <optional>

namespace autopilot {

/// Where a route is to end.
struct Goal {
    /// To be touched in passing, or else the middle of the bay to stand in.
    Footprint area;
    bool isBay = false;
    bool eitherWayRound = false;
    /// Metres from the middle of a bay to its nearer end.
    float halfLength = 0;

    /// The goal of a step of the level, or of a finishing line.
    static Goal At(const engine::Transform& target);
};

} // namespace autopilot
