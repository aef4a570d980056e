#include "bake/city/scenery/ground/paver.h"
#include "bake/city/scenery/mason.h"

namespace city {
namespace {

constexpr float kerbRamp = 0.3f;     // metres across: a wheel rolls up it
constexpr float farTolerance = 1.1f; // metres by which an edge may be out from afar
constexpr float beachWidth = 45;     // metres, of which the lowest lie under water
constexpr float seaBed = 1.5f;       // metres below the sea's surface
constexpr float seaReach = 1500;     // metres from the town's middle
constexpr float quayStretch = 32;    // metres of wall in one piece

/// The region, cut along the blocks' edges.
std::vector<Region> InBlocks(const Region& region, Area bounds) {
    std::vector<Region> pieces;
    for (float x = bounds.low.x; x < bounds.high.x; x += blockSize) {
        const Region column = region & Region(Area{{x, bounds.low.y}, {x + blockSize, bounds.high.y}});
        for (float z = bounds.low.y; z < bounds.high.y && !column.IsEmpty(); z += blockSize)
            pieces.push_back(column & Region(Area{{x, z}, Vec2(x, z) + blockSize}));
    }
    return pieces;
}

/// From afar the land is one sheet of asphalt, with everything else laid roughly on top.
void LayPatches(Works& works) {
    constexpr Seen afar{Range::middle, Range::far};
    const Surface& asphalt = works.catalog.surfaces.Named("asphalt");
    for (const Region& piece : InBlocks(works.plan.land, works.plan.bounds))
        Paver(works, asphalt, -kerbHeight, afar).Lay(piece);

    for (const auto& [patches, lift] :
         {std::pair(&works.land.LowPatches(), 0.0f), {&works.land.HighPatches(), kerbHeight}}) {
        for (const auto& [surface, region] : *patches) {
            for (const Region& piece : InBlocks(region, works.plan.bounds)) {
                Paver(works, *surface, lift, nearOnly).Bearing().Lay(piece);
                if (surface != &asphalt)
                    Paver(works, *surface, lift, afar).Lay(piece.Simplified(farTolerance));
            }
        }
    }
}

void LayKerbs(Works& works) {
    const Paver paver = Paver(works, works.catalog.surfaces.Named("kerb"), 0, nearOnly).Bearing();
    for (const Path& edge : works.land.Drivable().Outlines())
        paver.Band(edge, {0, kerbHeight}, {kerbRamp, 0});
}

void BuildQuayWalls(Works& works) {
    const Paint stone{works.catalog.surfaces.Named("kerb").color, &works.catalog.motifs.Named("QuayWall")};
    for (const Path& shore : works.plan.land.Outlines()) {
        for (size_t end = 1; end < shore.Points().size(); ++end) {
            const Path side({shore.Points()[end], shore.Points()[end - 1]});
            const std::vector<Pose> stretches = side.Spread(quayStretch);
            const float half = side.Length() / stretches.size() / 2;
            for (const Pose stretch : stretches)
                if (works.plan.bounds.Contains(stretch.Point(1, 0)))
                    Mason(works, stretch, 0)
                        .Wall({0, -half}, {0, half}, {works.plan.seaLevel - 0.2f, kerbHeight}, stone);
        }
    }
}

void PourSea(Works& works) {
    const TownPlan& plan = works.plan;
    Paver(works, works.catalog.surfaces.Named("sand"), 0, always)
        .Bearing()
        .Band(plan.beach, {0, kerbHeight}, {beachWidth, plan.seaLevel - seaBed});
    Paver(works, works.catalog.surfaces.Named("water"), plan.seaLevel, always)
        .Lay(Area{{-seaReach, -seaReach}, {seaReach, plan.bounds.low.y + blockSize}}.Corners());
}

} // namespace

void LayGround(Works& works) {
    LayPatches(works);
    LayKerbs(works);
    BuildQuayWalls(works);
    PourSea(works);
}

} // namespace city
