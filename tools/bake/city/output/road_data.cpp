/*
 * Writes the town's lanes, places and kerbs into one data file, and a template for each place.
 * Lanes and places get the road's height at each point, while kerbs stay flat outlines on the map.
 */
#include "bake/city/output/baked_folder.h"

namespace city {
namespace {

using engine::Node;

/// The path's own points, and one wherever the slope changes between them.
Node PointsOf(const TownPlan& plan, const Path& path) {
    std::vector<float> distances;
    for (const Vec2 point : path.Points())
        distances.push_back(path.Nearest(point));
    // A straight line between two points would miss a bend in the slope, so the path gets a
    // further point where it crosses the bend, which runs from west to east at z = bend.x. A
    // straight street of 100 m with a bend after 40 m is written at 0, 40 and 100.
    for (const Vec2 bend : plan.slope)
        for (const Vec2 crossing : path.Crossings(Path({{plan.bounds.low.x, bend.x}, {plan.bounds.high.x, bend.x}})))
            distances.push_back(path.Nearest(crossing));
    // The crossings were added behind the path's own points; sorting puts them in the order of
    // travel.
    std::ranges::sort(distances);

    Node points = Node::List();
    for (const float distance : distances)
        points.Append(engine::WriteValue(OnRoad(plan, path.At(distance).position)));
    return points;
}

Node Describe(const TownPlan& plan, const Lane& lane) {
    Node next = Node::List();
    for (const int index : lane.next)
        next.Append(engine::WriteValue(index));
    const Street& street = *lane.link->street;
    return Fields()("street", street.name)("isDrive", street.isDrive)("turn", lane.turn)("next", next)(
        "points", PointsOf(plan, lane.path));
}

Node Describe(const TownPlan& plan, const Place& place) {
    return Fields()("kind", place.kind)("position", OnRoad(plan, place.pose.position))(
        "heading", AnglesOnRoad(plan, place.pose).y)("lane", place.lane);
}

Node Describe(const Path& outline) {
    Node points = Node::List();
    for (const Vec2 point : outline.Points())
        points.Append(engine::WriteValue(glm::round(point * 100.0f) / 100.0f));
    return points;
}

} // namespace

void WriteRoadData(const Works& works, const BakedFolder& baked) {
    const TownPlan& plan = works.plan;
    Node lanes = Node::List();
    for (const Lane& lane : works.roads.Lanes())
        lanes.Append(Describe(plan, lane));

    Node kerbs = Node::List();
    for (const Path& outline : works.land.Drivable().Outlines())
        kerbs.Append(Describe(outline));

    Fields places;
    // Clears away templates of places that are gone. After the loop it would delete the new ones.
    baked.RemoveTemplatesIn("Places");
    for (const Place& place : works.places) {
        // The name is both a key and a file name, so no two places may share one.
        places(place.name, Describe(plan, place));
        baked.WriteTemplate("Places/" + place.name, Fields()("position", OnRoad(plan, place.pose.position))(
                                                        "angles", AnglesOnRoad(plan, place.pose)));
    }

    baked.WriteData("town_roads",
                    Fields()("laneWidth", roadWidth / 2)("lanes", lanes)("places", places)("kerbs", kerbs));
}

} // namespace city
