#include "bake/city/scenery/ground/paver.h"
#include "bake/city/scenery/mason.h"

namespace city {
namespace {

constexpr float kerbRamp = 0.3f;  // metres across: a wheel rolls up it
constexpr float beachWidth = 45;  // metres, of which the lowest lie under water
constexpr float seaBed = 1.5f;    // metres below the sea's surface
constexpr float seaReach = 1500;  // metres from the town's middle
constexpr float quayStretch = 32; // metres of wall in one piece

void LayPatch(Works& works, const Patch& patch, float lift) {
    const Area bounds = works.plan.bounds;
    for (float x = bounds.low.x; x < bounds.high.x; x += blockSize) {
        const Region column = patch.region & Region(Area{{x, bounds.low.y}, {x + blockSize, bounds.high.y}});
        for (float z = bounds.low.y; z < bounds.high.y && !column.IsEmpty(); z += blockSize) {
            const Region block = column & Region(Area{{x, z}, Vec2(x, z) + blockSize});
            Paver(works, *patch.surface, lift, nearOnly).Bearing().Lay(block);
            // From afar there are no kerbs, so everything lies level and leaves no crack.
            Paver(works, *patch.surface, 0, {Range::middle, Range::far}).Lay(block);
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
    for (const Patch& patch : works.land.LowPatches())
        LayPatch(works, patch, 0);
    for (const Patch& patch : works.land.HighPatches())
        LayPatch(works, patch, kerbHeight);
    LayKerbs(works);
    BuildQuayWalls(works);
    PourSea(works);
}

} // namespace city
