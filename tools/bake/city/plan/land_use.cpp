/*
 * Divides the land into patches at two heights and keeps a grid of the claims on it. Roadsides
 * come first, since their parking strips widen the asphalt; asphalt and yards then form the
 * drivable region, and the districts share out what that leaves. Surfaces are laid on what is
 * still open, so there the first comer wins, while claims in the grid go by strength and may come
 * in any order.
 */
#include "bake/city/plan/land_use.h"

#include <algorithm>
#include <ranges>

namespace city {
namespace {

constexpr int useCells = 2080;
constexpr float tolerance = 0.04f;   // metres by which an outline may be straightened
constexpr float parkingSetBack = 30; // metres from a junction's middle
constexpr float shortestParking = 12;

// Growing and shrinking by the same radius leaves straight edges in place, but fills the inner
// corners where roads meet with an arc.
Region WithRoundedCorners(const Region& roads) {
    return roads.Grown(kerbRadius).Grown(-kerbRadius).Simplified(tolerance);
}

/// Its ends slant out to the kerb.
Region StripAlong(const Path& parking) {
    std::vector<Vec2> outline = parking.Shifted(parkingDepth / 2).Points();
    // Reaches 4.8 metres past both ends and 2.4 metres into the road. The ends thus cross the kerb
    // line at 45 degrees, and the overlap leaves no seam in the union.
    const Path inRoad =
        parking.Slice(-2 * parkingDepth, parking.Length() + 2 * parkingDepth).Shifted(-1.5f * parkingDepth);
    outline.insert(outline.end(), inRoad.Points().rbegin(), inRoad.Points().rend());
    return Region(outline);
}

} // namespace

LandUse::LandUse(const TownPlan& plan, const Catalog& catalog, const RoadNetwork& roads,
                 const std::vector<Place>& places)
    : uses(plan.bounds, useCells, Use::Open) {
    FindRoadsides(plan, roads, places);
    LayRoads(plan, catalog);
    LayDistricts(plan);

    Claim(Region(plan.bounds) - plan.land, Use::Taken);
    Claim(drivable, Use::Drivable);
    for (const Area plot : plan.plots)
        Claim(Region(plot), Use::Taken);
    for (const Patch& patch : plan.patches)
        Claim(patch.region, Use::Taken);
}

void LandUse::FindRoadsides(const TownPlan& plan, const RoadNetwork& roads, const std::vector<Place>& places) {
    for (const Link& link : roads.Links()) {
        if (link.street->isDrive)
            continue;
        for (Roadside side : {Roadside{.center = link.center, .toJunction = link.to},
                              Roadside{.center = link.center.Reversed(), .toJunction = link.from}}) {
            const Path kerb = side.center.Shifted(roadWidth / 2);
            side.district = &plan.DistrictAt(kerb.At(kerb.Length() / 2).position);
            for (const Place& place : places)
                if (place.kind == PlaceKind::Stop && kerb.GapTo(place.pose.position) < laneOffset)
                    side.stops.push_back(place.pose);

            // A link of 72 metres gets the shortest strip, from 30 to 42, and one of 70 gets none.
            const float end = side.center.Length() - parkingSetBack;
            if (!side.district->cars.empty() && side.stops.empty() && end - parkingSetBack >= shortestParking)
                side.parking = side.center.Slice(parkingSetBack, end).Shifted((roadWidth + parkingDepth) / 2);
            roadsides.push_back(side);
        }
    }
}

void LandUse::LayRoads(const TownPlan& plan, const Catalog& catalog) {
    std::vector<Region> all;
    std::vector<Region> withoutDrives;
    for (const Street& street : plan.streets) {
        all.push_back(Region::Along(street.center, roadWidth));
        if (!street.isDrive)
            withoutDrives.push_back(all.back());
    }
    // Pavements are measured from this region, so drives get none of their own, and a parking
    // strip takes its room from the pavement instead of pushing it outwards.
    streets = WithRoundedCorners(Region::UnionOf(withoutDrives));

    std::vector<Region> asphalt{WithRoundedCorners(Region::UnionOf(all))};
    for (const Roadside& side : roadsides)
        if (side.parking)
            asphalt.push_back(StripAlong(*side.parking));

    drivable = Region::UnionOf(asphalt);
    low.push_back({&catalog.surfaces.Named("asphalt"), drivable});

    const Region islands = Region::UnionOf(plan.islands);
    for (const Patch& yard : plan.yards) {
        // Islands stay out of the drivable region, so LayDistricts covers them a kerb higher. Each
        // yard joins that region at once, so that a later yard can't cover the same ground.
        low.push_back({yard.surface, (yard.region & plan.land) - islands - drivable});
        drivable = drivable | low.back().region;
    }
}

void LandUse::LayDistricts(const TownPlan& plan) {
    Region open = plan.land - drivable;
    const auto cover = [&](const Surface* surface, const Region& region) {
        high.push_back({surface, open & region});
        open = open - region;
        return high.back().region;
    };

    Region earlier;
    // Runs backwards, so that a district later in the list wins where areas overlap.
    for (const auto& [kind, area] : plan.districts | std::views::reverse) {
        const Region own = Region(area) - earlier;
        earlier = earlier | own;
        // With a pavement of 3 metres and a garden of 5, this claims 8 metres from the kerb. The
        // stronger claims on road and pavement leave the stretch from 3 to 8 as garden.
        Claim(streets.Grown(kind->pavement + kind->garden) & own, Use::Garden);
        Claim(cover(kind->paving, streets.Grown(kind->pavement).Simplified(4 * tolerance) & own), Use::Taken);
    }
    for (const Patch& patch : plan.patches | std::views::reverse)
        cover(patch.surface, patch.region);
    for (const auto& [kind, area] : plan.districts | std::views::reverse)
        cover(kind->ground, Region(area));
}

void LandUse::Claim(const Region& region, Use use) {
    for (const auto& triangle : region.Triangles())
        Claim(triangle, use);
}

void LandUse::Claim(const std::array<Vec2, 3>& triangle, Use use) {
    // Relies on Use being declared from the weakest claim to the strongest.
    uses.ForCellsIn(triangle[0], triangle[1], triangle[2], [&](Use& cell, Vec3) { cell = std::max(cell, use); });
}

} // namespace city
