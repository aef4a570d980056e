#pragma once

#include "playtest/autopilot/planning/cost_to_go.h"
#include "playtest/autopilot/planning/moves.h"
#include "playtest/autopilot/planning/tariff.h"

#include <unordered_map>

namespace autopilot {

/// Finds a cheap way to a goal that the whole rig can really drive, by an A* search over chains of moves.
class Planner {
public:
    Planner(const Terrain& terrain, const Goal& goal);

    /// From where the bus is now, at its present speed. Empty when there is no way.
    Route Plan();

private:
    struct Node {
        Waypoint end;
        float cost = 0;
        float driven = 0; // metres
        int parent = -1;
        /// None for the start, and for the parking that ends a route.
        const Move* move = nullptr;
        bool isGoal = false;
    };

    struct Candidate {
        float promise;
        int node;

        bool operator<(const Candidate& other) const { return promise > other.promise; }
    };

    static constexpr float crowdCellSize = 8; // metres

    /// The node that reaches the goal.
    std::optional<int> Search(size_t mostNodes);
    void Expand(int index);
    void TryMove(int index, const Move& move);
    void TryParking(int index, int direction);
    /// Of the traced manoeuvre, begun at that node.
    float CostOfTrace(const Node& from) const;
    Route RouteTo(int index);
    float SpeedPast(const Stance& end) const;

    const Terrain& terrain;
    const Rig& rig;
    Goal goal;
    Tariff tariff;
    CostToGo costToGo;

    float greed = 1;
    std::vector<Node> nodes;
    std::priority_queue<Candidate> frontier;
    /// The least cost at which each square has been reached, on each heading and in each gear.
    std::unordered_map<uint64_t, float> cheapest;
    /// How many nodes lie in each part of the town.
    Grid<int> crowd{crowdCellSize};
    Manoeuvre trace;
};

} // namespace autopilot
