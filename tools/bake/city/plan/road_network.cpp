/*
 * Builds a graph of one-way lanes from the centre lines of the streets. Junctions are found first,
 * then the streets are cut at them into links, and last come the lanes: two along each link and
 * one for each way across a junction. Lanes name each other by index but their link by address, so
 * the links must not change once lanes exist.
 */
#include "bake/city/plan/road_network.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace city {
namespace {

constexpr float touching = 0.5f;   // metres
constexpr float shortestLane = 12; // metres: a bus fits between two junctions
constexpr float leastTurn = 30;    // degrees

Turn TurnFrom(Pose from, Pose to) {
    const float degrees = engine::TurnBetween(from.Heading(), to.Heading());
    // Exactly 30 degrees is still straight. None is not among the results, because IsInJunction
    // takes it to mean a lane along a street.
    return degrees > leastTurn ? Turn::Right : degrees < -leastTurn ? Turn::Left : Turn::Straight;
}

} // namespace

RoadNetwork::RoadNetwork(const std::vector<Street>& streets) {
    // All junctions must be known before the first street is cut, since a later street can cross
    // an earlier one.
    FindJunctions(streets);
    for (const Street& street : streets)
        CutIntoLinks(street);
    LayLanes();
}

void RoadNetwork::FindJunctions(const std::vector<Street>& streets) {
    for (const Street& street : streets) {
        for (const Vec2 end : {street.center.Start().position, street.center.End().position}) {
            const auto meets = [&](const Street& other) {
                return &other != &street && other.center.GapTo(end) < touching;
            };
            // A dead end would strand the bus, because LayLanes makes no turn back onto the link
            // it came by.
            if (std::ranges::none_of(streets, meets))
                street.source.Fail(fmt::format("the end at [{:.0f}, {:.0f}] lies on no other street", end.x, end.y));
            AddJunction(end);
        }
        // Only the streets before this one are tried, so each pair is compared once.
        for (const Street& other : std::span(streets.data(), &street))
            for (const Vec2 crossing : street.center.Crossings(other.center))
                AddJunction(crossing);
    }
}

void RoadNetwork::AddJunction(Vec2 position) {
    // An end that touches another street may be found again as a crossing; within half a metre the
    // first one found stands for both.
    if (std::ranges::none_of(junctions, [&](Vec2 known) { return glm::distance(known, position) < touching; }))
        junctions.push_back(position);
}

void RoadNetwork::CutIntoLinks(const Street& street) {
    // Keyed by the distance along the street, which puts the junctions in driving order whatever
    // order they were found in.
    std::map<float, int> passed;
    for (int junction = 0; junction < std::ssize(junctions); ++junction)
        if (street.center.GapTo(junctions[junction]) < touching)
            passed[street.center.Nearest(junctions[junction])] = junction;

    // Each neighbouring pair becomes a link: junctions at 0, 60 and 130 m give 0 to 60 and 60 to
    // 130. The map is not empty here, as FindJunctions has put a junction at both ends of the
    // street.
    for (auto from = passed.begin(), to = std::next(from); to != passed.end(); from = to++) {
        const Vec2 where = junctions[to->second];
        if (to->first - from->first < 2 * junctionReach + shortestLane)
            street.source.Fail(fmt::format("the junction at [{:.0f}, {:.0f}] is less than {} m from the one before",
                                           where.x, where.y, 2 * junctionReach + shortestLane));
        links.push_back({&street, street.center.Slice(from->first, to->first), from->second, to->second});
    }
}

void RoadNetwork::LayLanes() {
    std::vector<std::vector<int>> arriving(junctions.size());
    std::vector<std::vector<int>> leaving(junctions.size());
    const auto addLane = [&](const Link& link, const Path& center, int from, int to) {
        // The size before the push is the index that the new lane is about to get.
        leaving[from].push_back(lanes.size());
        arriving[to].push_back(lanes.size());
        lanes.push_back({&link, center.Slice(junctionReach, center.Length() - junctionReach).Shifted(laneOffset)});
    };
    for (const Link& link : links) {
        addLane(link, link.center, link.from, link.to);
        // The offset is to the right of the path's own direction, so reversing the path puts this
        // lane on the other side of the street.
        addLane(link, link.center.Reversed(), link.to, link.from);
    }

    for (size_t junction = 0; junction < junctions.size(); ++junction) {
        for (const int in : arriving[junction]) {
            for (const int out : leaving[junction]) {
                if (lanes[in].link == lanes[out].link)
                    continue;
                const Pose from = lanes[in].path.End();
                const Pose to = lanes[out].path.Start();
                lanes[in].next.push_back(lanes.size());
                // The turn leads to a single lane, so a route alternates between lanes along links
                // and lanes across junctions.
                lanes.push_back({lanes[out].link, Path::Joining(from, to), TurnFrom(from, to), {out}});
            }
        }
    }
}

int RoadNetwork::StreetsAt(int junction) const {
    // Links are counted, so a street that runs on through the junction counts twice and one that
    // ends there once.
    return std::ranges::count_if(links, [&](const Link& link) {
        return !link.street->isDrive && (link.from == junction || link.to == junction);
    });
}

int RoadNetwork::LaneNear(Pose pose) const {
    const auto gapTo = [&](const Lane& lane) {
        const Pose nearest = lane.path.At(lane.path.Nearest(pose.position));
        // The small negative limit lets in lanes up to about 96 degrees off, so that a bay square
        // to the street can be reached from either side despite rounding. If no lane fits, all
        // gaps are infinite and the first lane, 0, is the result.
        const bool fits = !lane.IsInJunction() && glm::dot(nearest.forward, pose.forward) > -0.1f;
        return fits ? glm::distance(nearest.position, pose.position) : INFINITY;
    };
    return std::ranges::min_element(lanes, {}, gapTo) - lanes.begin();
}

} // namespace city
