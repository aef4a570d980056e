#pragma once

#include "playtest/autopilot/planning/goal.h"
#include "playtest/autopilot/planning/terrain.h"

#include <array>
#include <deque>
#include <queue>

namespace autopilot {

/// Estimates what the rest of the way to the goal costs, by a thin bus that hops between coarse squares and headings.
/// It spreads out from the goal towards the start, and only as far as it is asked about.
class CostToGo {
public:
    CostToGo(const Terrain& terrain, const Goal& goal, Vec2 start);

    /// Terrain::impassable where there is no way.
    float From(const Pose& bus);

private:
    static constexpr int headings = 16;

    struct State {
        Cell cell;
        int heading;
    };

    struct Estimate {
        float cost = Terrain::impassable;
        /// For each metre driven forwards here; 0 until it is known.
        float rate = 0;
        bool isSettled = false;
    };

    struct Candidate {
        float promise;
        State state;

        bool operator<(const Candidate& other) const { return promise > other.promise; }
    };

    static Pose Facing(int heading) { return {{}, heading * glm::two_pi<float>() / headings}; }
    /// Calls visit(state, weight) for the states around the pose; the weights add up to 1.
    template <class Visit>
    void ForEachAround(const Pose& bus, Visit visit) const;

    Estimate& EstimateAt(State state);
    float RateAt(State state) const;
    void Offer(State state, float cost);
    void SettleNext();

    const Terrain& terrain;
    Vec2 start, end;
    /// Only the squares that have been looked at take room.
    Grid<std::array<Estimate, headings>*> squares;
    std::deque<std::array<Estimate, headings>> store;
    std::priority_queue<Candidate> frontier;
};

} // namespace autopilot
