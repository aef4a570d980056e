#include "bake/city/output/baked_folder.h"

#include <fmt/format.h>

namespace city {
namespace {

using engine::Node;

// A car turns to its next control point 6 m before it reaches one, and cuts the corner between them. So a lane's
// spline reaches into the junctions, and a point soon after the first draws the car back to the middle of the lane.
constexpr float leadIn = 2; // metres
constexpr float leadOut = 7;
constexpr float settling = 16;
constexpr float spawnSpacing = 24;
constexpr float leastLookAhead = 6;

std::string RoadPath(int lane) {
    return fmt::format("/Roads/{}", lane);
}

Path ControlLine(const Path& lane) {
    std::vector<Vec2> points = lane.Slice(-leadIn, lane.Length() + leadOut).Points();
    if (glm::distance(points[0], points[1]) > settling + leadOut)
        points.insert(points.begin() + 1, lane.At(settling - leadIn).position);
    return Path(points);
}

/// Cars know no right of way, so they turn left across the oncoming ones only where there is no other way.
Node Successors(const std::vector<Lane>& lanes, const Lane& lane) {
    std::vector<Node> easy;
    std::vector<Node> left;
    for (const int turn : lane.next)
        if (const int onward = lanes[turn].next.front(); lanes[onward].CarriesTraffic())
            (lanes[turn].turn == Turn::Left ? left : easy).push_back(Node::Scalar(RoadPath(onward)));
    return Node::List(easy.empty() ? left : easy);
}

Node Road(const Works& works, int index, const Path& line) {
    const std::vector<Lane>& lanes = works.roads.Lanes();
    Node points = Node::List();
    for (const Vec2 point : line.Points())
        points.Append(engine::WriteValue(OnRoad(works.plan, point)));
    const Fields components = Fields()("Spline", Fields()("points", points))(
        "TrafficPointInfo", Fields()("nextSegments", Successors(lanes, lanes[index])));
    return Fields()("name", index)("components", components);
}

Node SpawnPoint(const TownPlan& plan, int lane, const Path& line, Pose pose) {
    const float ahead = line.Nearest(pose.position) + leastLookAhead;
    const auto target = std::ranges::find_if(line.Points(), [&](Vec2 point) { return line.Nearest(point) >= ahead; });
    const Node point =
        Node::List({Node::Scalar(RoadPath(lane)), engine::WriteValue(int(target - line.Points().begin()))});
    const Fields trigger = Fields()("rootSystem", "/")("target", point);
    return Fields()("from", "CarTriggerPoint")("position", OnRoad(plan, pose.position))(
        "angles", AnglesOnRoad(plan, pose))("components", Fields()("CreatCarTrigger", trigger));
}

} // namespace

void WriteTraffic(const Works& works, const BakedFolder& baked) {
    const std::vector<Lane>& lanes = works.roads.Lanes();
    Node roads = Node::List();
    Node roadPaths = Node::List();
    std::vector<Node> children;
    for (int index = 0; index < std::ssize(lanes); ++index) {
        if (!lanes[index].CarriesTraffic())
            continue;
        const Path line = ControlLine(lanes[index].path);
        roads.Append(Road(works, index, line));
        roadPaths.Append(Node::Scalar(RoadPath(index)));
        for (const Pose pose : lanes[index].path.Spread(spawnSpacing))
            children.push_back(SpawnPoint(works.plan, index, line, pose));
    }
    children.insert(children.begin(), Fields()("name", "Roads")("children", roads));

    const Pose safe = lanes.front().path.Start();
    const Fields system = Fields()("roads", roadPaths)("creatPointDistance", spawnSpacing)(
        "oldCarPosition", OnRoad(works.plan, safe.position))("oldCarAngle", AnglesOnRoad(works.plan, safe));
    baked.WriteTemplate("Town/Traffic",
                        Fields()("name", "Traffic")("components", Fields()("EasyTrafficSystem", system))(
                            "children", Node::List(children)));
}

} // namespace city
