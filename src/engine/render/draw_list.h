#pragma once

#include "engine/render/texture.h"

#include <optional>

namespace engine {

struct FlatVertex {
    Vec2 position{0};
    Vec2 uv{0};
    PackedColor color{255}; // straight alpha; multiplies the texture
};

/// Flat triangles, drawn in the order in which they were added and seen from both sides.
class DrawList {
public:
    /// Neighbouring triangles that share a texture.
    struct Batch {
        Asset<Texture> texture;
        int vertexCount = 0;
    };

    /// Adds a convex polygon. No texture is plain white.
    void AddPolygon(const Asset<Texture>& texture, std::span<const FlatVertex> corners);
    /// Adds an upright rectangle that shows the whole texture.
    void AddRectangle(const Asset<Texture>& texture, Vec2 lowerLeft, Vec2 upperRight, Color color);
    void Clear();

    /// Three to a triangle.
    const std::vector<FlatVertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }
    /// Where the last plain, opaque, upright rectangle that covers the area from the origin to that corner begins, so
    /// that nothing drawn before it can be seen; none when there is no such rectangle.
    std::optional<int> FirstUncoveredVertex(Vec2 upperRight) const;

private:
    /// A plain, opaque, upright rectangle, from its first vertex on.
    struct Cover {
        Vec2 lowerLeft{0};
        Vec2 upperRight{0};
        int firstVertex = 0;
    };

    void NoteCover(const Asset<Texture>& texture, std::span<const FlatVertex> corners);

    std::vector<FlatVertex> vertices;
    std::vector<Batch> batches;
    std::vector<Cover> covers;
};

/// A draw list on the xy plane of something in the world.
struct PlacedDrawList {
    Mat4 toWorld{1};
    int layer = 0;
    DrawList list;
};

/// All that the user interface shows in one frame.
struct UiDrawing {
    DrawList screen; // pixels from the lower left, over everything else
    std::vector<PlacedDrawList> world;
};

} // namespace engine
