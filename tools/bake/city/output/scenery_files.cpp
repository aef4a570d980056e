/*
 * Splits the scenery and its colliders into square tiles and writes their meshes to GLB files,
 * with templates that refer to a mesh as file#name. For each layer a LayerWriter sorts the pieces
 * by tile and range, then AddTile fills its meshes and renderers side by side. Both lists keep
 * growing, so a writer serves one layer and one call of Write. Solids have no ranges and go
 * through WriteSolids.
 */
#include "bake/city/output/baked_folder.h"
#include "bake/models/mesh/glb_file.h"

#include <fmt/format.h>

namespace city {
namespace {

using engine::Node;

constexpr float nearReach = 75; // metres from the eye
constexpr float middleReach = 200;
constexpr float handOver = 25; // metres in which the middle and the far meshes both show, so that neither leaves a gap

using TileIndex = std::pair<int, int>;
using TileMeshes = std::map<Range, bake::Mesh>;

TileIndex TileOf(Vec2 point, float tileSize) {
    // Rounds down and not towards zero: with tiles of 100 m, x = -10 lies in tile -1, while
    // truncation would put it into tile 0 together with x = 10.
    return {std::floor(point.x / tileSize), std::floor(point.y / tileSize)};
}

std::string NameOf(TileIndex tile) {
    return fmt::format("{}_{}", tile.first, tile.second);
}

/// Gathers one layer's meshes, and the renderers that show them.
class LayerWriter {
public:
    explicit LayerWriter(Layer layer) : layer(layer), file("Town/" + engine::ToText(layer)) {}

    Node Write(const Scenery& scenery, const BakedFolder& baked) {
        std::map<TileIndex, TileMeshes> tiles;
        // A piece that is seen at several ranges goes into several meshes. Its anchor picks the
        // tile, not its face, so pieces of a layer with the same anchor stay together.
        for (const Scenery::Piece& piece : scenery.pieces)
            if (piece.layer == layer)
                for (const Range range : {Range::near, Range::middle, Range::far})
                    if (piece.seen.Includes(range))
                        tiles[TileOf(piece.anchor, TileSize())][range].faces.push_back(piece.face);
        for (auto& [index, tile] : tiles)
            AddTile(NameOf(index), tile);

        bake::WriteGlb(baked.MeshFile(file), meshes);
        return Fields()("name", layer)("components", Fields()("MeshRenderer", renderers));
    }

private:
    float TileSize() const {
        const bool isDense = layer == Layer::Standing || layer == Layer::Lattice;
        return isDense ? blockSize / 2 : layer == Layer::Landscape ? 1.5f * blockSize : blockSize;
    }

    void AddTile(const std::string& name, TileMeshes& tile) {
        // Moves the mesh out but leaves its entry in the map, so the later tests with contains
        // still hold. It must run only once for a range, as the faces are gone afterwards.
        const auto keep = [&](Range range) {
            meshes.push_back({name + engine::ToText(range), std::move(tile[range])});
            return file + '#' + meshes.back().name;
        };
        const auto renderer = [&](Range range) { return Fields()("mesh", keep(range))("material", Material()); };

        // This relies on the order of the enum: from Landscape on, a tile gets a single renderer
        // without limits of distance.
        if (layer >= Layer::Landscape) {
            renderers.Append(renderer(Range::near));
            return;
        }
        if (tile.contains(Range::near)) {
            Fields close = renderer(Range::near);
            // With a middle mesh the tile changes over at 75 m and ends at 200 m; without one it
            // ends at 75 m. Ground has no end.
            if (tile.contains(Range::middle))
                close("farMesh", keep(Range::middle))("farFrom", nearReach);
            if (layer != Layer::Ground)
                close("visibleTo", tile.contains(Range::middle) ? middleReach : nearReach);
            renderers.Append(close);
        }
        // The far mesh sets in at 200 - 25 = 175 m.
        if (layer == Layer::Standing && tile.contains(Range::far))
            renderers.Append(renderer(Range::far)("visibleFrom", middleReach - handOver));
    }

    std::string Material() const {
        return layer == Layer::Water ? "Water" : layer == Layer::Landscape ? "Town/Standing" : file;
    }

    Layer layer;
    std::string file;
    std::vector<bake::NamedMesh> meshes;
    Node renderers = Node::List();
};

Node WriteSolids(Solid solid, const bake::Mesh& whole, const BakedFolder& baked) {
    std::map<TileIndex, bake::Mesh> tiles;
    for (const bake::Face& face : whole.faces) {
        // A bare face has no anchor, so the centre of its bounds picks the tile, and the face goes
        // there whole even if it reaches into the next.
        const Vec3 middle = bake::Mesh{{face}}.Measure().Centre();
        bake::Face& bare = tiles[TileOf(OnMap(middle), blockSize)].faces.emplace_back();
        for (const bake::Vertex& corner : face.corners)
            bare.corners.push_back({corner.position});
    }

    const std::string file = fmt::format("Town/{}Colliders", engine::ToText(solid));
    std::vector<bake::NamedMesh> meshes;
    Node colliders = Node::List();
    for (auto& [index, mesh] : tiles) {
        meshes.push_back({NameOf(index), std::move(mesh)});
        colliders.Append(Fields()("mesh", file + '#' + NameOf(index)));
    }
    bake::WriteGlb(baked.MeshFile(file), meshes);
    return Fields()("name", solid)("layer", solid)("components", Fields()("MeshCollider", colliders));
}

} // namespace

void WriteScenery(const Works& works, const BakedFolder& baked) {
    Node layers = Node::List();
    for (const auto& [name, layer] : engine::EnumMembers<Layer>())
        layers.Append(LayerWriter(layer).Write(works.scenery, baked));

    const Area bounds = works.plan.bounds;
    // These are the bounds that DrawLightMap used, so the picture falls on the ground it was drawn
    // for.
    const Fields lightMap = Fields()("texture", "Town/Light")("corner", bounds.low)("size", bounds.Size());
    baked.WriteTemplate("Town/Scenery",
                        Fields()("name", "Scenery")("components", Fields()("LightMap", lightMap))("children", layers));
}

void WriteColliders(const Works& works, const BakedFolder& baked) {
    Node layers = Node::List();
    for (const auto& [solid, mesh] : works.scenery.solids)
        layers.Append(WriteSolids(solid, mesh, baked));
    baked.WriteTemplate("Town/Colliders", Fields()("name", "Colliders")("children", layers));
}

} // namespace city
