#pragma once

#include "bake/city/geometry/region.h"
#include "bake/city/plan/catalog.h"
#include "bake/city/plan/places.h"

namespace city {

/// A part of the town, built in one manner.
struct District {
    const DistrictKind* kind = nullptr;
    Area area;
};

/// A piece of ground with a surface of its own.
struct Patch {
    const Surface* surface = nullptr;
    Region region;
};

/// A building that stands where the plan says. Its pose is the middle of its front, facing away from it.
struct PlannedBuilding {
    const Style* style = nullptr;
    Pose pose;
    Vec2 size{0}; // width and depth
    int storeys = 1;
    const Motif* sign = nullptr;
    bool isOnCorner = false; // its front goes on round its sides
};

struct PlannedProp {
    const PropKind* kind = nullptr;
    Pose pose;
    float lift = 0; // metres above the ground
};

struct PlannedFence {
    const FenceKind* kind = nullptr;
    Path path;
};

/// A picture between two posts.
struct PlannedSign {
    const Motif* picture = nullptr;
    Pose pose;
    float height = 0; // metres to its lower edge
};

/// A row of spaces side by side, from its pose to the right.
struct CarPark {
    std::vector<const PropKind*> cars;
    Pose pose;
    int spaces = 0;
};

/// Painted on the ground, to be read by a driver who faces as the pose does.
struct Lettering {
    engine::Node text;
    Pose pose;
    const Surface* paint = nullptr;
};

struct Hill {
    Vec2 center{0};
    Vec2 radius{0};
    float height = 0;
    int trees = 0;
};

constexpr float tunnelWidth = 16.8f; // metres

/// A straight, level stretch of street under a ridge.
struct Tunnel {
    Vec2 from{0};
    Vec2 to{0};
    float ridgeWidth = 0;
    const Motif* sign = nullptr;
};

/// A symbol on the minimap.
struct MapMark {
    std::string icon;
    Color color;
    Vec2 position{0};
};

/// Everything that content/city says of where things are, in the town's own coordinates.
struct TownPlan {
    static TownPlan Read(const std::filesystem::path& folder, const Catalog& catalog);

    /// The height of the roads, which changes only from south to north.
    float HeightAt(Vec2 point) const;
    const DistrictKind& DistrictAt(Vec2 point) const;

    Area bounds;
    Area limits; // the bus cannot leave them
    Region land;
    float seaLevel = 0;
    Path beach;
    std::vector<Vec2> slope; // z and height, from the south
    std::vector<Street> streets;
    std::vector<District> districts; // a later one lies over an earlier one
    std::vector<Place> places;
    std::vector<Hill> hills;
    std::vector<Tunnel> tunnels;

    std::vector<Area> plots; // kept free of the districts' houses and trees
    std::vector<Patch> yards;
    std::vector<Region> islands; // left out of the yards
    std::vector<Patch> patches;
    std::vector<Patch> paintwork;
    std::vector<PlannedBuilding> buildings;
    std::vector<PlannedProp> props;
    std::vector<PlannedFence> fences;
    std::vector<PlannedSign> signs;
    std::vector<CarPark> carParks;
    std::vector<Lettering> lettering;
    std::vector<MapMark> marks;
};

} // namespace city
