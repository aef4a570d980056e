/*
 * Raises hills as rings of points, has the tunnels built and shuts the town in a box that is
 * collided with but not drawn. Hills reach CoverTerrain as rows of points; it makes triangles of
 * them, colours them by steepness and height, claims the land beneath and plants trees. Random
 * draws come from the generator in Works, so an added or dropped draw changes what later builders
 * get.
 */
#include "bake/city/scenery/ground/terrain.h"

#include "bake/city/scenery/furniture/props.h"
#include "bake/city/scenery/mason.h"
#include "bake/models/mesh/shapes.h"

namespace city {
namespace {

constexpr Color rockColor{0.66f, 0.62f, 0.56f, 1};
constexpr Color uplandColor{0.66f, 0.72f, 0.36f, 1};
constexpr float uplandHeight = 70;     // metres
constexpr float steepestGrass = 0.62f; // the upward part of a facet's normal
constexpr int hillSides = 14;
constexpr float cliffHeight = 2.2f; // metres: the rock at a hill's foot, which shows why the bus cannot climb it
constexpr float limitHeight = 30;

// An upward part of 0.62 is a slope of about 52 degrees; anything steeper is rock. Grass goes by
// the first corner's height: at 35 m the share of upland colour is a half.
Color FacetColor(Works& works, const bake::Face& facet) {
    const Color grass = works.catalog.surfaces.Named("meadow").color;
    const Color color = facet.Normal().y < steepestGrass
                            ? rockColor
                            : engine::Blend(grass, uplandColor, facet.corners[0].position.y / uplandHeight);
    return Shaded(color, works.chance.Float(0.93f, 1.04f));
}

void PlantFacet(Works& works, const bake::Face& facet) {
    Vec2 weights{works.chance.Float(), works.chance.Float()};
    // Folds the far half of the square of weights back onto the triangle, which keeps the spots
    // evenly spread: 0.8 and 0.7 become 0.2 and 0.3.
    if (weights.x + weights.y > 1)
        weights = 1.0f - weights;
    const Vec3 first = facet.corners[0].position;
    const Vec3 spot =
        first + weights.x * (facet.corners[1].position - first) + weights.y * (facet.corners[2].position - first);
    PlaceProp(works, works.catalog.props.Named("hillPine"), {OnMap(spot)}, spot.y - works.GroundAt(OnMap(spot)) - 0.5f);
}

void RaiseHill(Works& works, const Hill& hill) {
    // How far out each ring lies and how high, as shares.
    constexpr std::array<Vec2, 6> rings{{{1, 0}, {0.985f, 0}, {0.78f, 0.25f}, {0.52f, 0.66f}, {0.26f, 0.92f}, {0, 1}}};
    const bool isIsland = works.plan.beach.Start().position.y > hill.center.y;
    std::vector<float> bulges;
    for (int side = 0; side < hillSides; ++side)
        bulges.push_back(works.chance.Float(0.88f, 1));

    TerrainRows rows;
    for (const Vec2 ring : rings) {
        std::vector<Vec3>& row = rows.emplace_back();
        for (int side = 0; side < hillSides; ++side) {
            const Vec2 spot = hill.center + Pose::FromHeading({}, 360.0f * side / hillSides).forward * hill.radius *
                                                ring.x * bulges[side];
            // The outer ring takes the foot instead; the next one, 1.5 % further in, stands 2.2 m
            // above the ground, and the cliff lies between them. The centre gets no random factor,
            // as its 14 points must meet in one summit.
            const float rise = cliffHeight + hill.height * ring.y * (ring.x > 0 ? works.chance.Float(0.85f, 1.1f) : 1);
            const float foot = isIsland ? works.plan.seaLevel - 1 : -1;
            row.push_back(AtHeight(spot, works.plan.HeightAt(spot) + (ring.x == 1 ? foot : rise)));
        }
        // Closes the ring; without the repeated point the last of the 14 sides would stay open.
        row.push_back(row.front());
    }
    CoverTerrain(works, rows, hill.trees);
}

void CloseTheWorld(Works& works) {
    const Area limits = works.plan.limits;
    // The box reaches from 30 m below zero to 30 m above it, and its faces are turned to meet
    // things from within.
    works.scenery.solids[Solid::Prop].Add(
        bake::Box(AtHeight(limits.Size(), 2 * limitHeight)).Move(AtHeight(limits.Center(), 0)).TurnInsideOut());
}

} // namespace

void CoverTerrain(Works& works, const TerrainRows& rows, int trees) {
    bake::Mesh mesh;
    for (size_t row = 1; row < rows.size(); ++row) {
        for (size_t end = 1; end < rows[row].size(); ++end) {
            mesh.AddFace({rows[row - 1][end - 1], rows[row - 1][end], rows[row][end]});
            mesh.AddFace({rows[row - 1][end - 1], rows[row][end], rows[row][end - 1]});
        }
    }

    std::vector<bake::Face> grass;
    for (const bake::Face& facet : mesh.faces) {
        const auto& [a, b, c] =
            std::array{facet.corners[0].position, facet.corners[1].position, facet.corners[2].position};
        const bool isGrass = facet.Normal().y >= steepestGrass;
        const Vec3 anchor = AtHeight(OnMap(a), 0);
        // A facet is anchored at its own first corner, not at the hill's centre, so a hill is not
        // tied together as one thing. Subtracting the anchor and placing the mason there cancel
        // out.
        Mason(works, {OnMap(a)}, 0)
            .For(Layer::Landscape)
            .Polygon({a - anchor, b - anchor, c - anchor}, {FacetColor(works, facet)});
        works.land.Claim(std::array{OnMap(a), OnMap(b), OnMap(c)}, Use::Taken);
        if (isGrass)
            grass.push_back(facet);
    }
    for (int tree = 0; tree < trees; ++tree)
        PlantFacet(works, works.chance.Pick(grass));
    works.scenery.solids[Solid::Wall].Add(mesh);
}

void RaiseLandscape(Works& works) {
    for (const Hill& hill : works.plan.hills)
        RaiseHill(works, hill);
    for (const Tunnel& tunnel : works.plan.tunnels)
        BuildTunnel(works, tunnel);
    CloseTheWorld(works);
}

} // namespace city
