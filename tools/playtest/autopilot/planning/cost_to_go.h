#pragma once

#include "playtest/autopilot/planning/goal.h"
#include "playtest/autopilot/planning/terrain.h"

#include <queue>

namespace autopilot {

/// What the rest of the way to the goal costs something that can turn on the spot. It spreads out from the goal
/// towards the start, and only as far as it is asked about.
class CostToGo {
public:
    CostToGo(const Terrain& terrain, const Goal& goal, Vec2 start);

    /// Terrain::impassable where there is no way.
    float From(Vec2 point);

private:
    enum class Ground : uint8_t { Unseen, Paved, Unpaved, Closed };

    struct Square {
        float cost = Terrain::impassable;
        Ground ground = Ground::Unseen;
        bool isSettled = false;
    };

    struct Candidate {
        float promise;
        Cell cell;

        bool operator<(const Candidate& other) const { return promise > other.promise; }
    };

    Ground GroundOf(Cell cell);
    void Offer(Cell cell, float cost);
    void SettleNext();

    const Terrain& terrain;
    Vec2 start, end;
    Grid<Square> squares;
    std::priority_queue<Candidate> frontier;
};

} // namespace autopilot
