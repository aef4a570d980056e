#pragma once

#include "bake/city/scenery/works.h"

namespace city {

struct Paint {
    Color color = engine::colors::white;
    const Motif* motif = nullptr;
    int rows = 0; // of the motif on a quad; 0 for as many as fit
};

Color Shaded(Color color, float brightness);

/// Adds the faces of one standing thing to the scenery. It measures from the thing's pose: x right, y up, z ahead.
class Mason {
public:
    Mason(Works& works, Pose pose, float height) : works(works), pose(pose), height(height) {}

    /// The same mason, for faces that are seen from other ranges or drawn in another layer.
    Mason For(Seen ranges) const;
    Mason For(Layer other) const;
    Mason At(Vec3 offset) const;

    /// The corners as a viewer sees them. The motif repeats as often as it fits best.
    void Quad(Vec3 lowLeft, Vec3 lowRight, Vec3 highRight, Vec3 highLeft, Paint paint) const;
    /// A convex face, clockwise from its lower left to its lower right corner, with one patch of the motif across it.
    void Polygon(const std::vector<Vec3>& corners, Paint paint) const;
    /// Upright, from the viewer's left to right; `heights` are its foot and its top.
    void Wall(Vec2 left, Vec2 right, Vec2 heights, Paint paint) const;
    void Walls(Area outline, Vec2 heights, Paint paint) const;
    void Top(Area outline, float y, Paint paint) const;
    void Underside(Area outline, float y, Paint paint) const;
    /// Walls and a top.
    void Block(Area outline, Vec2 heights, Paint paint) const;

    /// A model's mesh, which brings its own colours and normals.
    void Add(bake::Mesh mesh) const;
    void AddSolid(Solid solid, bake::Mesh mesh) const;
    void AddSolid(Solid solid, Area outline, Vec2 heights) const;
    void AddLamp(Vec3 position, float reach) const;

private:
    void AddFace(const std::vector<Vec3>& corners, const std::vector<Vec2>& spots, Paint paint) const;
    engine::Mat4 ToTown() const;

    Works& works;
    Pose pose;
    float height;
    Vec3 origin{0};
    Seen seen = always;
    Layer layer = Layer::Standing;
};

} // namespace city
