#pragma once

#include "playtest/autopilot/map/obstacles.h"
#include "playtest/autopilot/rig.h"

namespace autopilot {

/// Says how bad it is to drive somewhere. Costs are for each metre, and a metre in the middle of the right lane is 1.
struct Terrain {
    static constexpr float impassable = 1e6f;
    static constexpr float unpavedCost = 8;

    const RoadMap& roads;
    const Obstacles& obstacles;
    const Rig& rig;

    /// Impassable with less than the least gap, in metres, to an obstacle.
    float CostAt(const Stance& stance, int direction, float leastGap = 0) const;
    /// Of a point that is driven over that way; `slack` is the metres by which it may miss a lane for nothing.
    float LaneCost(Vec2 point, Vec2 forward, float slack) const;
    float ReversingCost() const;
    /// Metres between the rig and the nearest obstacle.
    float GapAt(const Stance& stance) const;

private:
    float GroundCost(Vec2 axle, Vec2 forward, float halfTrack) const;
};

} // namespace autopilot
