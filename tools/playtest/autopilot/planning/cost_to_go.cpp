/*
 * Searches backwards from the goal over states made of a square and one of 16 headings. The
 * constructor offers the states in which the goal is reached at no cost; From then settles states
 * in order of promise until those around the given pose are known well enough, and blends their
 * costs. Estimates and frontier are kept between calls, so a later question carries on where the
 * last one stopped. Rates are kept too, so the terrain must outlive this object and not change
 * under it.
 */
#include "playtest/autopilot/planning/cost_to_go.h"

namespace autopilot {
namespace {

// Metres.
constexpr float squareSize = 2;
/// The bus leaves the paving only so near to where it starts or is to go.
constexpr float offRoadReach = 30;
/// Of a hop that turns by one heading.
constexpr float turningHop = 3.6f;

constexpr float turnCost = 2;
/// Stands for the changes of gear, which are not counted, that go with turning in reverse.
constexpr float shuntCost = 6, trailerShuntCost = 25;
/// A neighbouring state counts in an estimate as at most so much dearer than the cheapest.
constexpr float widestSpread = 12;

/// From a square to the next one on each heading of a quarter turn.
Cell StraightHop(int heading) {
    // The table covers the first quarter, and each further quarter turns the hop clockwise:
    // heading 5 takes (1, 2) and makes it (2, -1).
    Cell hop = std::array<Cell, 4>{{{0, 1}, {1, 2}, {1, 1}, {2, 1}}}[heading % 4];
    for (int quarter = 0; quarter < heading / 4; ++quarter)
        hop = {hop.y, -hop.x};
    return hop;
}

} // namespace

template <class Visit>
void CostToGo::ForEachAround(const Pose& bus, Visit visit) const {
    // Half a square back lies the lower of the two neighbours on each axis. Between middles at 1
    // and 3, a position of 2.5 has a share of 0.75, so the weights are 0.25 and 0.75. Headings are
    // shared out likewise, and wrap: 15.5 falls between 15 and 0.
    const Cell corner = squares.CellAt(bus.position - squareSize / 2);
    const float turns = glm::fract(bus.heading / glm::two_pi<float>()) * headings;
    const glm::vec3 share((bus.position - squares.MiddleOf(corner)) / squareSize, glm::fract(turns));
    for (int index = 0; index < 8; ++index) {
        const glm::ivec3 far(index & 1, index >> 1 & 1, index >> 2);
        const glm::vec3 weights = glm::mix(1.0f - share, share, glm::vec3(far));
        if (const float weight = weights.x * weights.y * weights.z; weight > 1e-3f && squares.Has(corner + Cell(far)))
            visit(State{corner + Cell(far), (static_cast<int>(turns) + far.z) % headings}, weight);
    }
}

CostToGo::CostToGo(const Terrain& terrain, const Goal& goal, Vec2 start)
    : terrain(terrain), start(start), end(goal.area.middle), squares(squareSize) {
    const Footprint hull = terrain.rig.Hull({});
    const auto seed = [&](const Pose& bus) { ForEachAround(bus, [&](State state, float) { Offer(state, 0); }); };
    if (goal.isBay) {
        // A pose is that of the rear axle, so it is set back until the middle of the hull stands
        // on the middle of the bay.
        seed(Pose::Along(end, goal.area.forward).After(-hull.middle.y));
        if (goal.eitherWayRound)
            seed(Pose::Along(end, -goal.area.forward).After(-hull.middle.y));
        return;
    }

    squares.ForEachNear(goal.area, 0, [&](Cell cell) {
        for (int heading = 0; heading < headings; ++heading) {
            // Puts the nose one square beyond the middle of the cell, so that it reaches into the
            // area: with the nose 9 metres ahead of the axle, the axle goes 7 metres behind that
            // middle.
            const Vec2 axle = squares.MiddleOf(cell) - Facing(heading).Forward() * (hull.At({0, 1}).y - squareSize);
            Offer({squares.CellAt(axle), heading}, 0);
        }
    });
}

float CostToGo::From(const Pose& bus) {
    // The dearer neighbours are not waited for: one of them may be walled in.
    float least = Terrain::impassable;
    // If all states around the pose are walled in, no search can reach them, and the frontier is
    // not used up in vain.
    bool isOpen = false;
    const auto look = [&](State state, float) {
        least = std::min(least, EstimateAt(state).cost);
        isOpen = isOpen || EstimateAt(state).rate < Terrain::impassable;
    };
    ForEachAround(bus, look);
    // A promise includes the distance to the start, so that distance is added before comparing it
    // with a cost. With a least cost of 50 at 20 metres from the start, the search goes on up to a
    // promise of 82; neighbours dearer than that would be capped anyway.
    const float slack = glm::distance(bus.position, start) + widestSpread;
    while (isOpen && !frontier.empty() && frontier.top().promise < least + slack) {
        for (int batch = 0; batch < 64 && !frontier.empty(); ++batch)
            SettleNext();
        ForEachAround(bus, look);
    }
    if (least >= Terrain::impassable)
        return least;

    float mean = least;
    ForEachAround(bus, [&](State state, float weight) {
        // With a least cost of 50, a neighbour of 200 at half the weight adds 6, not 75. Walled-in
        // neighbours are capped in the same way, so standing beside a wall does not make a pose
        // impassable.
        mean += weight * std::min(EstimateAt(state).cost - least, widestSpread);
    });
    return mean;
}

// The cell must lie within the grid. The reference stays good while other squares are added,
// because a deque does not move its elements when it grows at the end; SettleNext relies on that
// while it makes offers.
CostToGo::Estimate& CostToGo::EstimateAt(State state) {
    auto*& square = squares[state.cell];
    if (!square)
        square = &store.emplace_back();
    Estimate& estimate = (*square)[state.heading];
    if (estimate.rate == 0)
        estimate.rate = RateAt(state);
    return estimate;
}

float CostToGo::RateAt(State state) const {
    const Pose bus{squares.MiddleOf(state.cell), Facing(state.heading).heading};
    Footprint spine = terrain.rig.Hull(bus);
    const Vec2 frontAxle = bus.position + spine.forward * terrain.rig.Wheelbase();
    const int unpavedAxles = !terrain.roads.IsPaved(bus.position) + !terrain.roads.IsPaved(frontAxle);
    if (unpavedAxles > 0 &&
        std::min(glm::distance(bus.position, start), glm::distance(bus.position, end)) > offRoadReach)
        return Terrain::impassable;

    // The real bus may stand up to half a square off the middle on either axis. Taking that much
    // off each side keeps a passage open that the full hull, rounded to a square, would seem to
    // block.
    spine.halfSize -= squareSize / 2;
    if (terrain.obstacles.GapAround(spine) < 0)
        return Terrain::impassable;
    return terrain.LaneCost((bus.position + frontAxle) / 2.0f, spine.forward, squareSize / 2) +
           unpavedAxles * Terrain::unpavedCost;
}

void CostToGo::Offer(State state, float cost) {
    if (!squares.Has(state.cell))
        return;
    Estimate& estimate = EstimateAt(state);
    // A walled-in state keeps its impassable cost and never enters the frontier.
    if (cost >= estimate.cost || estimate.rate >= Terrain::impassable)
        return;
    estimate.cost = cost;
    // A state may be queued several times as it gets cheaper; SettleNext drops the later copies.
    frontier.push({cost + glm::distance(squares.MiddleOf(state.cell), start), state});
}

void CostToGo::SettleNext() {
    const State to = frontier.top().state;
    frontier.pop();
    Estimate& estimate = EstimateAt(to);
    if (std::exchange(estimate.isSettled, true))
        return;

    // The search runs against the driving, so these are the states from which one hop leads here:
    // from behind when driving forwards, from ahead when reversing.
    for (const int turn : {-1, 0, 1}) {
        const int heading = (to.heading + turn + headings) % headings;
        const Vec2 chord = engine::Direction(Facing(heading).Forward() + Facing(to.heading).Forward()) * turningHop;
        // A turning hop follows the mean of both headings and is rounded to whole squares. From
        // heading 1 to 0 it is (0.35, 1.77) squares, which becomes (0, 2), so 4 metres are
        // charged.
        const Cell hop = turn == 0 ? StraightHop(heading) : Cell(glm::round(chord / squareSize));
        const float length = glm::length(Vec2(hop)) * squareSize;
        const float cost = estimate.cost + std::abs(turn) * turnCost;
        Offer({to.cell - hop, heading}, cost + estimate.rate * length);
        const float shunt = std::abs(turn) * (terrain.rig.HasTrailer() ? trailerShuntCost : shuntCost);
        Offer({to.cell + hop, heading}, cost + shunt + std::max(estimate.rate, terrain.ReversingCost() + 1) * length);
    }
}

} // namespace autopilot
