#pragma once

#include "engine/core/maths.h"

#include <span>
#include <string>
#include <vector>

namespace bake {

using engine::Color;
using engine::Mat4;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0};
    Vec2 uv{0};                          // v runs down
    Color color = engine::colors::white; // alpha is the share of sunlight that reaches the vertex
};

Vertex Blend(const Vertex& from, const Vertex& to, float share);

/// A flat, convex polygon. Its front is the side towards cross(b - a, c - a).
struct Face {
    std::vector<Vertex> corners;
    std::string material;

    /// Points to the front, and is as long as the face is large.
    Vec3 AreaNormal() const;
    Vec3 Normal() const { return engine::Direction(AreaNormal()); }
};

struct Bounds {
    Vec3 low{1e30f};
    Vec3 high{-1e30f};

    void Include(Vec3 point);
    Vec3 Size() const { return high - low; }
    Vec3 Centre() const { return (low + high) / 2.0f; }
    bool Reaches(Vec3 point, float margin) const;
};

/// A surface being modelled: loose faces, which are joined and indexed only when they are written.
struct Mesh {
    std::vector<Face> faces;

    /// Adds a flat-shaded convex face. Repeated points are dropped, and so is a face without area.
    Mesh& AddFace(const std::vector<Vec3>& points);
    Mesh& Add(Mesh other);

    /// Faces keep their outside, also when the matrix mirrors them.
    Mesh& Transform(const Mat4& matrix);
    Mesh& Move(Vec3 offset);
    Mesh& Turn(Vec3 degrees);
    Mesh& Scale(Vec3 factors);
    Mesh& TurnInsideOut();

    Mesh& Paint(Color color);
    Mesh& SetMaterial(const std::string& material);

    Bounds Measure() const;
    int TriangleCount() const;

    template <class Visit>
    void ForEachVertex(Visit visit) {
        for (Face& face : faces)
            for (Vertex& corner : face.corners)
                visit(corner);
    }
};

/// Scales, then turns, then moves.
Mat4 Placement(Vec3 position, Quat rotation = engine::noRotation, Vec3 scale = Vec3{1});

} // namespace bake
