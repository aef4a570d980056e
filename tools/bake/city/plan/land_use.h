#pragma once

#include "bake/city/geometry/grid.h"
#include "bake/city/plan/town_plan.h"

namespace city {

constexpr float parkingDepth = 2.4f; // metres

/// One side of a link, seen by someone who drives along it with its kerb on the right.
struct Roadside {
    Path center; // of the street, from junction to junction
    const DistrictKind* district = nullptr;
    int toJunction = 0;
    std::vector<Pose> stops;
    std::optional<Path> parking; // along the middle of a strip that is cut into the pavement
};

enum class Use : uint8_t { Open, Garden, Taken, Built, Drivable };

/// Shares the land out among roads, pavements, yards and open ground, and remembers where there is still room.
class LandUse {
public:
    LandUse(const TownPlan& plan, const Catalog& catalog, const RoadNetwork& roads, const std::vector<Place>& places);

    const std::vector<Roadside>& Roadsides() const { return roadsides; }
    /// Roads and yards.
    const Region& Drivable() const { return drivable; }
    /// Between them these cover the land once: those at the roads' level, and those a kerb higher.
    const std::vector<Patch>& LowPatches() const { return low; }
    const std::vector<Patch>& HighPatches() const { return high; }

    Use At(Vec2 point) const { return uses.At(point); }
    bool IsDrivable(Vec2 point) const { return At(point) == Use::Drivable; }
    /// A claim never gives way to a lesser one.
    void Claim(const Region& region, Use use);
    void Claim(const std::array<Vec2, 3>& triangle, Use use);

private:
    void FindRoadsides(const TownPlan& plan, const RoadNetwork& roads, const std::vector<Place>& places);
    void LayRoads(const TownPlan& plan, const Catalog& catalog);
    void LayDistricts(const TownPlan& plan);

    std::vector<Roadside> roadsides;
    Region drivable;
    Region streets; // without the drives and the parking strips
    std::vector<Patch> low;
    std::vector<Patch> high;
    Grid<Use> uses;
};

} // namespace city
