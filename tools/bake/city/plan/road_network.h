#pragma once

#include "bake/city/geometry/path.h"
#include "engine/core/node.h"

#include <string>

namespace city {

constexpr float roadWidth = 12;     // metres from kerb to kerb
constexpr float laneOffset = 3;     // metres from the centre line to the middle of a lane
constexpr float kerbRadius = 12;    // metres, at a junction's corners
constexpr float junctionReach = 16; // metres from a junction's middle to where its lanes end

struct Street {
    std::string name;
    Path center;
    bool isDrive = false; // leads through a yard: no markings, houses or traffic
    engine::Node source;
};

/// A street from one junction's middle to the next.
struct Link {
    const Street* street = nullptr;
    Path center;
    int from = 0;
    int to = 0;
};

enum class Turn { None, Straight, Left, Right };
BOOST_DESCRIBE_ENUM(Turn, None, Straight, Left, Right)

/// One way along a link or, when it has a turn, across a junction to the link.
struct Lane {
    const Link* link = nullptr;
    Path path;
    Turn turn = Turn::None;
    std::vector<int> next;

    bool IsInJunction() const { return turn != Turn::None; }
    bool CarriesTraffic() const { return !IsInJunction() && !link->street->isDrive; }
};

/// Finds where the streets meet, and lays right-hand lanes along and between them.
class RoadNetwork {
public:
    /// The streets must outlive the network. Throws a ContentError for one that a bus could not drive.
    explicit RoadNetwork(const std::vector<Street>& streets);
    RoadNetwork(const RoadNetwork&) = delete;

    const std::vector<Link>& Links() const { return links; }
    const std::vector<Lane>& Lanes() const { return lanes; }
    /// How many streets, drives aside, leave the junction.
    int StreetsAt(int junction) const;
    /// The lane that passes nearest to the pose, of those that run its way.
    int LaneNear(Pose pose) const;

private:
    void FindJunctions(const std::vector<Street>& streets);
    void AddJunction(Vec2 position);
    void CutIntoLinks(const Street& street);
    void LayLanes();

    std::vector<Vec2> junctions;
    std::vector<Link> links;
    std::vector<Lane> lanes;
};

} // namespace city
