#pragma once

#include "engine/render/texture.h"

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

private:
    std::vector<FlatVertex> vertices;
    std::vector<Batch> batches;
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
