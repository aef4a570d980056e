#pragma once

#include "bake/city/plan/road_network.h"

namespace city {

struct TownPlan;

inline const Vec2 baySize{4.6f, 15}; // metres

enum class PlaceKind { WayPoint, Stop, Bay, ReverseBay };
BOOST_DESCRIBE_ENUM(PlaceKind, WayPoint, Stop, Bay, ReverseBay)

/// Somewhere that a level can send the bus, facing as the bus does when it is there.
struct Place {
    std::string name;
    PlaceKind kind = PlaceKind::WayPoint;
    Pose pose;
    int lane = 0; // the one from which it is reached
    engine::Node source;
};

/// Sets the plan's stops against the kerb, and each of its way points on both lanes of its street.
std::vector<Place> SettlePlaces(const TownPlan& plan, const RoadNetwork& roads);

} // namespace city
