#include "playtest/autopilot/planning/cost_to_go.h"

namespace autopilot {
namespace {

// Metres.
constexpr float squareSize = 1.25f;
/// The bus leaves the paving only so near to where it starts or is to go.
constexpr float offRoadReach = 40;

} // namespace

CostToGo::CostToGo(const Terrain& terrain, const Goal& goal, Vec2 start)
    : terrain(terrain), start(start), end(goal.area.middle), squares(squareSize) {
    squares.ForEachNear(goal.area, 0, [&](Cell cell) { Offer(cell, 0); });
}

float CostToGo::From(Vec2 point) {
    const Cell cell = squares.CellAt(point);
    if (GroundOf(cell) == Ground::Closed)
        return Terrain::impassable;
    while (!squares[cell].isSettled && !frontier.empty())
        SettleNext();
    return squares[cell].cost;
}

CostToGo::Ground CostToGo::GroundOf(Cell cell) {
    Ground& ground = squares[cell].ground;
    if (ground != Ground::Unseen)
        return ground;

    const Vec2 middle = squares.MiddleOf(cell);
    const bool isPaved = terrain.roads.IsPaved(middle);
    const bool isInReach = isPaved || std::min(glm::distance(middle, start), glm::distance(middle, end)) < offRoadReach;
    if (!isInReach || terrain.obstacles.GapAround({middle, {0, 1}, Vec2(squareSize / 3)}) < squareSize / 6)
        return ground = Ground::Closed;
    return ground = isPaved ? Ground::Paved : Ground::Unpaved;
}

void CostToGo::Offer(Cell cell, float cost) {
    if (cost >= squares[cell].cost || GroundOf(cell) == Ground::Closed)
        return;
    squares[cell].cost = cost;
    frontier.push({cost + glm::distance(squares.MiddleOf(cell), start), cell});
}

void CostToGo::SettleNext() {
    const Cell cell = frontier.top().cell;
    frontier.pop();
    if (std::exchange(squares[cell].isSettled, true))
        return;

    const float unpaved = GroundOf(cell) == Ground::Unpaved ? 2 * Terrain::unpavedCost : 0;
    for (const Cell step : {Cell(1, 0), {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}) {
        const Cell from = cell - step;
        if (!squares.Has(from) || squares[from].isSettled)
            continue;
        const float length = glm::length(Vec2(step));
        const float lane = terrain.LaneCost(squares.MiddleOf(cell), Vec2(step) / length, squareSize / 2);
        Offer(from, squares[cell].cost + (lane + unpaved) * length * squareSize);
    }
}

} // namespace autopilot
