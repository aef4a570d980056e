#include "playtest/autopilot/planning/planner.h"

#include "playtest/autopilot/planning/smoothing.h"

namespace autopilot {
namespace {

/// A greedy search trusts its estimates more: it is much quicker, and its routes are dearer. It grows greedier each
/// time that it runs out of nodes.
struct Attempt {
    float greed;
    size_t mostNodes;
};
constexpr Attempt attempts[] = {{1.15f, 40'000}, {1.6f, 80'000}, {2.5f, 400'000}};

/// Each node makes its surroundings look so much dearer, so that a promising dead end does not take the whole search.
constexpr float crowdingCost = 0.01f;
constexpr float squareSize = 0.8f; // metres

/// Driving over the middle of a bay and off it again counts against some tasks.
constexpr float failedParkingCost = 60;
constexpr float bayMiddleMargin = 0.3f; // metres

/// Metres by which the hull must reach into a trigger.
constexpr float touchDepth = 0.7f;

/// The next target is not known in advance, so a guide point is passed no faster than this many metres a second.
constexpr float passingSpeed = 9;

uint64_t SquareOf(const Waypoint& waypoint) {
    const Pose& bus = waypoint.stance.bus;
    const glm::u64vec2 square((bus.position + Grid<int>::reach) / squareSize);
    const uint64_t heading = (std::lround(Wrapped(bus.heading) / headingStep) + headingCount) % headingCount;
    return square.x << 32 | square.y << 8 | heading << 1 | (waypoint.distance < 0);
}

/// A bay in whose middle the rig would be too close to something, as a trailer to a fence, is aimed at further along.
Goal WithRoomToStand(Goal goal, const Terrain& terrain) {
    constexpr float endMargin = 0.5f, stride = 0.25f; // metres
    const Rig& rig = terrain.rig;
    const float slack = goal.halfLength - rig.Hull({}).halfSize.y - endMargin;
    const Pose middle = Pose::Along(goal.area.middle, goal.area.forward);
    const auto gapAt = [&](float shift) {
        return terrain.GapAt({middle.After(shift - rig.HullOffset()), middle.heading});
    };

    float best = 0;
    for (float shift = stride; shift < slack; shift += stride)
        for (const float candidate : {shift, -shift})
            if (gapAt(candidate) > gapAt(best) + stride / 2)
                best = candidate;
    goal.area.middle = middle.After(best).position;
    return goal;
}

} // namespace

Planner::Planner(const Terrain& terrain, const Goal& goal)
    : terrain(terrain), rig(terrain.rig), goal(WithRoomToStand(goal, terrain)), tariff{terrain, rig.Speed()},
      costToGo(terrain, this->goal, rig.Now().bus.position) {}

Route Planner::Plan() {
    for (const Attempt& attempt : attempts) {
        greed = attempt.greed;
        if (const std::optional<int> end = Search(attempt.mostNodes))
            return RouteTo(*end);
    }
    return {};
}

std::optional<int> Planner::Search(size_t mostNodes) {
    const float speed = rig.Speed();
    const float curvature = rig.Vehicle().Steering() / rig.Vehicle().TurnRadius(speed);
    nodes = {{{rig.Now(), std::abs(speed) > 1 ? speed : 0, curvature}}};
    cheapest.clear();
    crowd = Grid<int>(crowdCellSize);
    frontier = {};
    frontier.push({0, 0});

    while (!frontier.empty() && nodes.size() < mostNodes) {
        const int index = frontier.top().node;
        frontier.pop();
        if (nodes[index].isGoal)
            return index;
        if (index == 0 || nodes[index].cost <= cheapest[SquareOf(nodes[index].end)])
            Expand(index);
    }
    return std::nullopt;
}

void Planner::Expand(int index) {
    for (const Move& move : Move::All())
        TryMove(index, move);
    if (goal.isBay)
        for (const int direction : {1, -1})
            TryParking(index, direction);
}

void Planner::TryMove(int index, const Move& move) {
    const Node from = nodes[index];
    if (!move.Trace(rig, from.end.stance, trace))
        return;

    const float length = std::abs(trace.back().distance) * trace.size();
    const auto rival = cheapest.find(SquareOf(trace.back()));
    const float toBeat = rival == cheapest.end() ? Terrain::impassable : rival->second;
    if (from.cost + length >= toBeat)
        return;
    const float cost = from.cost + CostOfTrace(from);
    if (cost >= toBeat)
        return;

    const Footprint hull = rig.Hull(trace.back().stance.bus);
    const bool isGoal = !goal.isBay && hull.GapTo(goal.area) < -touchDepth;
    const float toGo = costToGo.From(trace.back().stance.bus);
    if (toGo >= Terrain::impassable && !isGoal)
        return;

    cheapest[SquareOf(trace.back())] = cost;
    const float crowding = crowdingCost * crowd.At(hull.middle)++;
    frontier.push({cost + (isGoal ? 0 : greed * toGo + crowding), static_cast<int>(nodes.size())});
    nodes.push_back({trace.back(), cost, from.driven + length, index, &move, isGoal});
}

void Planner::TryParking(int index, int direction) {
    if (!TraceParking(rig, nodes[index].end.stance, goal, direction, trace))
        return;

    if (const float cost = nodes[index].cost + CostOfTrace(nodes[index]); cost < Terrain::impassable) {
        frontier.push({cost, static_cast<int>(nodes.size())});
        nodes.push_back({trace.back(), cost, 0, index, nullptr, true});
    }
}

float Planner::CostOfTrace(const Node& from) const {
    const auto coversMiddle = [&](const Stance& stance) {
        return rig.Hull(stance.bus).GapTo(goal.area) < bayMiddleMargin;
    };
    const bool leavesBay = goal.isBay && coversMiddle(from.end.stance) && !coversMiddle(trace.back().stance);
    return tariff.CostOf(from.end, from.driven, trace) + (leavesBay ? failedParkingCost : 0);
}

Route Planner::RouteTo(int index) {
    Manoeuvre waypoints;
    for (; nodes[index].parent >= 0; index = nodes[index].parent) {
        const Node& node = nodes[index];
        const Stance& from = nodes[node.parent].end.stance;
        if (node.move)
            node.move->Trace(rig, from, trace);
        else
            TraceParking(rig, from, goal, node.end.distance < 0 ? -1 : 1, trace);
        waypoints.insert(waypoints.begin(), trace.begin(), trace.end());
    }
    waypoints.insert(waypoints.begin(), nodes.front().end);
    Smooth(waypoints, tariff);
    return MakeRoute(waypoints, terrain, goal.isBay ? 0 : SpeedPast(waypoints.back().stance));
}

/// Slow enough to stop in the room that lies straight ahead, with half of it to spare for a turn.
float Planner::SpeedPast(const Stance& end) const {
    float room = 0;
    while (SpeedBefore(1, room / 2) < passingSpeed &&
           terrain.CostAt(rig.Advance(end, room + 1, 0), 1) < Terrain::unpavedCost)
        ++room;
    return SpeedBefore(1, room / 2);
}

} // namespace autopilot
