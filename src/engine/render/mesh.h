#pragma once

#include "engine/core/resources.h"
#include "engine/render/bounds.h"
#include "engine/render/image.h"

#include <functional>

namespace engine {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    PackedColor color{255}; // alpha is the share of sunlight
};

/// Triangles, whose fronts face along cross(b - a, c - a).
struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

/// A shape to draw or to collide with, named "file#mesh". Only its bounds are kept in memory.
class Mesh : public Resource {
public:
    static constexpr ResourceKind kind{"meshes", ".glb"};
    static std::vector<std::pair<std::string, Asset<Mesh>>> ReadParts(const std::filesystem::path& file);
    static Asset<Mesh> From(Geometry geometry);

    Mesh(Bounds bounds, std::function<Geometry()> source) : bounds(bounds), source(std::move(source)) {}

    const Bounds& LocalBounds() const { return bounds; }
    /// Reads the file anew at each call. A damaged file is logged and gives no triangles.
    Geometry ReadGeometry() const { return source(); }

private:
    Bounds bounds;
    std::function<Geometry()> source;
};

} // namespace engine
