/*
 * Ties the places of the plan to lanes of the road network. A stop or way point is moved onto the
 * nearest lane that runs its way, and a way point becomes two, one for each direction of its
 * street; a bay keeps its own pose and only learns its lane. Names are compared last, once the way
 * points have their suffixes.
 */
#include "bake/city/plan/places.h"

#include "bake/city/plan/town_plan.h"

#include <fmt/format.h>
#include <set>

namespace city {
namespace {

// A bus at a stop still stands in the way of the cars behind it, which wait for it rather than graze it.
constexpr float stopOffset = 0.7f; // metres from the middle of the lane

std::string CompassPoint(Pose pose) {
    constexpr std::array names{"North", "East", "South", "West"};
    // A heading of 350 gives 3.9, which rounds to 4 and wraps round to North.
    return names[engine::RoundToInt(pose.Heading() / 90) % names.size()];
}

Place OnLane(Place place, const RoadNetwork& roads) {
    place.lane = roads.LaneNear(place.pose);
    const Path& lane = roads.Lanes()[place.lane].path;
    // Lanes end 16 m short of a junction's middle, so a point at that middle is more than the
    // allowed 6 m from all of them.
    if (lane.GapTo(place.pose.position) > roadWidth / 2)
        place.source.Fail("it must lie on a street, outside the junctions");
    place.pose = lane.At(lane.Nearest(place.pose.position));
    return place;
}

void AddWayPoints(Place place, const RoadNetwork& roads, std::vector<Place>& places) {
    const auto gapTo = [&](const Link& link) { return link.center.GapTo(place.pose.position); };
    const Path& center = std::ranges::min_element(roads.Links(), {}, gapTo)->center;
    const Vec2 along = center.At(center.Nearest(place.pose.position)).forward;
    for (const Vec2 forward : {along, -along}) {
        // LaneNear goes by the direction of the pose, so turning it round picks the opposite lane.
        place.pose.forward = forward;
        places.push_back(OnLane(place, roads));
        places.back().name += CompassPoint(place.pose);
    }
}

} // namespace

std::vector<Place> SettlePlaces(const TownPlan& plan, const RoadNetwork& roads) {
    std::vector<Place> places;
    for (Place place : plan.places) {
        if (place.kind == PlaceKind::WayPoint) {
            AddWayPoints(place, roads, places);
        } else if (place.kind == PlaceKind::Stop) {
            places.push_back(OnLane(place, roads));
            // OnLane puts the pose on the middle of the lane, so the shift has to follow it.
            places.back().pose = places.back().pose.Moved(stopOffset, 0);
        } else {
            place.lane = roads.LaneNear(place.pose);
            places.push_back(place);
        }
    }

    std::set<std::string> names;
    for (const Place& place : places)
        if (!names.insert(place.name).second)
            place.source.Fail(fmt::format("there is another place called \"{}\"", place.name));
    return places;
}

} // namespace city
