/*
 * Loads the lanes and kerbs once and then answers questions about single points from grids. Lanes
 * are cut into straight stretches, filed under the cells within laneReach, so LaneAt reads one
 * cell; kerbs are turned into a bitmap of paved cells. Ground heights are not loaded but measured
 * by a ray when a cell is first asked about, so HeightAt writes to its cache although it is const.
 */
#include "playtest/autopilot/map/road_map.h"

#include "engine/core/resources.h"
#include "engine/physics/rays.h"

namespace autopilot {
namespace {

using namespace engine;

// Two marks that no measured height can equal, so a single float tells a cell not yet asked about
// from one without ground.
constexpr float unmeasured = endless, noGround = -endless;
constexpr float sky = 200; // metres
/// The cosine of the widest angle at which a lane still runs the same way.
constexpr float sameWay = 0.68f;
/// Of two lanes as near as each other, the better aligned wins: metres for each unit of that cosine.
constexpr float misalignmentWeight = 2;

} // namespace

RoadMap::RoadMap() : heights(1, unmeasured) {
    const Node& roads = Resources::Require<DataFile>(Node::Scalar("town_roads"))->root;
    for (const Node& lane : roads["lanes"].Items())
        AddLane(lane);
    Pave(roads["kerbs"]);
}

void RoadMap::AddLane(const Node& lane) {
    const std::span<const Node> points = lane["points"].Items();
    for (size_t index = 1; index < points.size(); ++index) {
        const Vec2 from = FromAbove(points[index - 1].As<Vec3>()), to = FromAbove(points[index].As<Vec3>());
        const Stretch stretch{from, Direction(to - from), glm::distance(from, to)};
        // Two points in the same place have no direction to drive in.
        if (stretch.forward == Vec2(0))
            continue;

        const Footprint line{(from + to) / 2.0f, stretch.forward, {0, stretch.length / 2}};
        stretches.ForEachNear(line, laneReach, [&](Cell cell) { stretches[cell].push_back(stretch); });
        // Sights come from single stretches, so a lane with several long ones gives several, and a
        // lane of short ones gives none.
        constexpr float longStretch = 40; // metres
        if (stretch.length > longStretch && !lane.Get("isDrive", false))
            sights.push_back(Pose::Along(line.middle, line.forward));
    }
}

/// A cell is paved when an odd number of kerbs lie to its left.
void RoadMap::Pave(const Node& kerbs) {
    for (const Node& outline : kerbs.Items()) {
        // Starting from the last corner closes the outline.
        Vec2 from = outline.Items().back().As<Vec2>();
        for (const Node& corner : outline.Items()) {
            const Vec2 to = corner.As<Vec2>();
            // Each kerb flips one cell in the rows whose middle line it crosses. An end exactly on
            // that line counts as above it, so a corner shared by two kerbs is not counted twice.
            // Kerbs along a row never pass the test, which also keeps the division from being by
            // zero. From (0, 0) to (4, 8), the row at z = 2 is crossed at x = 1.
            const auto [lowRow, highRow] = std::minmax({paved.CellAt(from).y, paved.CellAt(to).y});
            for (int row = lowRow; row <= highRow; ++row)
                if (const float z = paved.MiddleOf({0, row}).y; (from.y < z) != (to.y < z))
                    paved.At({glm::mix(from.x, to.x, (z - from.y) / (to.y - from.y)), z}) ^= 1;
            from = to;
        }
    }

    // Carries the flips to the right, once all outlines are in: 0 1 0 0 1 0 becomes 0 1 1 1 0 0.
    // An outline inside another one thus cuts a hole in the paving.
    for (int row = 0; row < paved.Side(); ++row)
        for (int column = 1; column < paved.Side(); ++column)
            paved[{column, row}] ^= paved[{column - 1, row}];
}

std::optional<float> RoadMap::HeightAt(Vec2 point) const {
    float& height = heights.At(point);
    if (height == unmeasured) {
        // The ray goes through the middle of the cell, whichever point was asked about first, so
        // the answer does not depend on the order of questions.
        const Vec2 middle = heights.MiddleOf(heights.CellAt(point));
        const auto hits = CastRayThrough({middle.x, sky, middle.y}, -upAxis, endless, LayerMask::Of({"Ground"}));
        height = hits.empty() ? noGround : hits.front().point.y;
    }
    return height == noGround ? std::nullopt : std::optional(height);
}

std::optional<RoadMap::LanePoint> RoadMap::LaneAt(Vec2 point, Vec2 forward) const {
    std::optional<LanePoint> best;
    // The limit applies to the score, not to the bare distance: a lane with an alignment of 0.75
    // has to be nearer than 3.5 metres.
    float bestScore = laneReach;
    for (const Stretch& stretch : stretches.At(point)) {
        const float alignment = glm::dot(stretch.forward, forward);
        if (alignment < sameWay)
            continue;

        const float along = glm::clamp(glm::dot(point - stretch.from, stretch.forward), 0.0f, stretch.length);
        const Vec2 nearest = stretch.from + stretch.forward * along;
        const float distance = glm::distance(point, nearest);
        // A lane 2 metres away that runs exactly the same way scores 2 and beats one at 1.6 metres
        // with an alignment of 0.75, which scores 2.1. The caller gets the bare distance.
        if (const float score = distance + (1 - alignment) * misalignmentWeight; score < bestScore) {
            bestScore = score;
            best = LanePoint{nearest, stretch.forward, distance};
        }
    }
    return best;
}

} // namespace autopilot
