/*
 * Draws the town's light as seen from above, one pixel to a grid cell. Sky and lamp light are
 * worked out as whole grids first; sunlight is then sampled from the shadow, pixel by pixel. The
 * grids share their bounds, and their side with the picture, so a column and row mean the same
 * spot in all of them.
 */
#include "bake/city/light/light_map.h"

namespace city {
namespace {

constexpr int side = 2048;
constexpr float fullCover = 1.5f; // metres: anything higher hides as much of the sky as it can
constexpr float skyUnderCover = 0.5f;
constexpr float skyInTunnel = 0.12f;
constexpr float tunnelTwilight = 14; // metres from a portal
constexpr int blurReach = 2;         // cells

/// Blurs along the rows and turns them into columns, so that twice blurs both ways.
Grid<float> BlurredAndFlipped(const Grid<float>& grid) {
    Grid<float> blurred = grid;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            float sum = 0;
            // At an edge the outermost cell is counted again, so that there are always five values
            // to average: column 0 takes cell 0 three times, then cells 1 and 2.
            for (int step = -blurReach; step <= blurReach; ++step)
                sum += grid.At(glm::clamp(column + step, 0, side - 1), row);
            // Swapping row and column works only because the grid is square.
            blurred.At(row, column) = sum / (2 * blurReach + 1);
        }
    }
    return blurred;
}

Grid<float> SkyLight(const Scenery& scenery, const TownPlan& plan) {
    Grid<float> sky(plan.bounds, side, 1);
    ForEachShadowCaster(scenery, [&](Vec3 a, Vec3 b, Vec3 c) {
        const float height = std::max({a.y, b.y, c.y}) - plan.HeightAt(OnMap(a));
        const float share = engine::Blend(1, skyUnderCover, height / fullCover);
        // The lowest share wins, so faces above one another do not darken a cell twice.
        sky.ForCellsIn(OnMap(a), OnMap(b), OnMap(c), [&](float& cell, Vec3) { cell = std::min(cell, share); });
    });

    for (const Tunnel& tunnel : plan.tunnels) {
        // Widened on all sides, or the box of a tunnel that runs due east would have no width.
        sky.ForCellsIn({glm::min(tunnel.from, tunnel.to) - roadWidth, glm::max(tunnel.from, tunnel.to) + roadWidth},
                       [&](float& cell, Vec2 center) {
                           const Vec2 along = engine::Direction(tunnel.to - tunnel.from);
                           // The distance to the nearer portal, negative outside: 30 m into a
                           // tunnel of 100 m it is min(30, 70) = 30.
                           const float depth =
                               std::min(glm::dot(center - tunnel.from, along), glm::dot(tunnel.to - center, along));
                           cell = engine::Blend(cell, skyInTunnel, depth / tunnelTwilight);
                       });
    }
    return BlurredAndFlipped(BlurredAndFlipped(sky));
}

Grid<float> LampLight(const Scenery& scenery, Area bounds) {
    Grid<float> light(bounds, side, 0);
    for (const auto& [position, reach] : scenery.lamps) {
        light.ForCellsIn({OnMap(position) - reach, OnMap(position) + reach}, [&](float& cell, Vec2 center) {
            const float share = engine::Saturate(1 - glm::distance(center, OnMap(position)) / reach);
            // Each lamp lights a part of what is still dark, so the sum never passes 1: right
            // beneath two lamps it is 0.9, then 0.99.
            cell += (1 - cell) * glm::smoothstep(0.0f, 1.0f, share) * 0.9f;
        });
    }
    return light;
}

uint8_t ToByte(float share) {
    return uint8_t(share * 255 + 0.5f);
}

} // namespace

bake::Picture DrawLightMap(const Scenery& scenery, const TownPlan& plan, const SunShadow& shadow) {
    const Grid<float> sky = SkyLight(scenery, plan);
    const Grid<float> lamps = LampLight(scenery, plan.bounds);
    // Being turned, the square has its four corners at different distances east and north, so a
    // shadow's edge along the grid crosses them one by one.
    const std::vector<Vec2> samples = Pose::FromHeading({}, 25).Rectangle(plan.bounds.Size() / float(side) * 0.7f);

    bake::Picture picture(side, side);
    for (int row = 0; row < side; ++row) {
        // One height serves the whole row, so the ground must be level from west to east.
        const float height = plan.HeightAt(sky.CenterOf(0, row));
        for (int column = 0; column < side; ++column) {
            float sun = 0;
            for (const Vec2 sample : samples)
                sun += shadow.IsLit(AtHeight(sky.CenterOf(column, row) + sample, height + kerbHeight));
            picture.At(column, row) = {ToByte(sun / samples.size()), ToByte(sky.At(column, row)),
                                       ToByte(lamps.At(column, row)), 255};
        }
    }
    return picture;
}

} // namespace city
