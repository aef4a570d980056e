/*
 * Builds three meshes in code: a flat square, a sky dome and a cloud of raindrops. Each maker
 * fills a Geometry, with AddQuad writing the indices, and moves it into a mesh. The public
 * functions each hold one mesh in a static PerRun, tied to its maker, and return a reference to
 * it.
 */
#include "engine/render/built_in_meshes.h"

#include "engine/core/per_run.h"
#include "engine/core/random.h"

namespace engine::built_in_meshes {
namespace {

// The corners must go around the edge in order, as the two triangles share the diagonal from a to
// c.
void AddQuad(Geometry& geometry, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    geometry.indices.insert(geometry.indices.end(), {a, b, c, a, c, d});
}

void MakeSquare(Asset<Mesh>& mesh) {
    Geometry square;
    for (const Vec2 uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)})
        square.vertices.push_back({.position = {2 * uv.x - 1, 0, 1 - 2 * uv.y}, .uv = uv});
    AddQuad(square, 0, 1, 2, 3);
    mesh = Mesh::From(std::move(square));
}

void MakeSkyDome(Asset<Mesh>& mesh) {
    constexpr uint32_t sectors = 32;
    constexpr float elevations[] = {-90, 0, 3, 7, 12, 18, 25, 34, 45, 62, 90}; // closest where the colour changes most

    Geometry dome;
    for (const float elevation : elevations) {
        // A ring has 33 vertices, not 32: the last stands exactly where the first does, thanks to
        // the remainder below, but has u = 1 instead of 0, so the texture does not run backwards
        // across the seam.
        for (uint32_t sector = 0; sector <= sectors; ++sector) {
            const float around = static_cast<float>(sector) / sectors;
            const auto here = static_cast<uint32_t>(dome.vertices.size());
            const Vec3 direction = FromAngles({-elevation, 360.0f * (sector % sectors) / sectors, 0}) * forwardAxis;
            dome.vertices.push_back({.position = direction, .uv = {around, elevation / 90}});
            // The first ring and the first vertex of each ring have nothing to join to. Vertex 34,
            // the second of the second ring, closes the quad 0, 33, 34, 1.
            if (sector > 0 && here > sectors)
                AddQuad(dome, here - sectors - 2, here - 1, here, here - sectors - 1);
        }
    }
    mesh = Mesh::From(std::move(dome));
}

void MakeRaindrops(Asset<Mesh>& mesh) {
    constexpr uint32_t drops = 2200;

    Geometry rain;
    Random random;
    // Counts vertices, four to a drop, so that it is also the index of the drop's first corner.
    for (uint32_t first = 0; first < 4 * drops; first += 4) {
        const Vec3 place{random.Float(), random.Float(), random.Float()};
        const PackedColor pace = Pack(colors::white.WithAlpha(random.Float()));
        for (const Vec2 uv : {Vec2(-1, 0), Vec2(-1, 1), Vec2(1, 1), Vec2(1, 0)})
            rain.vertices.push_back({.position = place, .uv = uv, .color = pace});
        AddQuad(rain, first, first + 1, first + 2, first + 3);
    }
    mesh = Mesh::From(std::move(rain));
}

} // namespace

const Asset<Mesh>& Square() {
    static PerRun<Asset<Mesh>> mesh(MakeSquare);
    return *mesh;
}

const Asset<Mesh>& SkyDome() {
    static PerRun<Asset<Mesh>> mesh(MakeSkyDome);
    return *mesh;
}

const Asset<Mesh>& Raindrops() {
    static PerRun<Asset<Mesh>> mesh(MakeRaindrops);
    return *mesh;
}

} // namespace engine::built_in_meshes
