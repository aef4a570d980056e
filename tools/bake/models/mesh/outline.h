#pragma once

#include "bake/models/mesh/mesh.h"
#include "engine/core/enums.h"

namespace bake {

/// A closed flat figure.
using Outline = std::vector<Vec2>;

enum class Axis { x, y, z };
BOOST_DESCRIBE_ENUM(Axis, x, y, z)

/// An outline swept along an axis. Its points are (z, y) along x, (x, z) along y and (x, y) along z.
struct Prism {
    Outline outline;
    Axis along = Axis::z;
    float from = 0;
    float to = 0;

    Vec3 Point(Vec2 inOutline, float depth) const;
};

Outline Rectangle(Vec2 low, Vec2 high);
Outline Circle(Vec2 centre, float radius, int sides);
/// Replaces each corner by a curve of `segments` pieces that begins its radius away from it; radius 0 keeps it sharp.
Outline RoundCorners(const Outline& outline, const std::vector<float>& radii, int segments);

Outline CounterClockwise(Outline outline);
/// Moves every edge of a counter-clockwise outline inwards.
Outline Inset(const Outline& outline, float distance);
bool IsConvex(const Outline& counterClockwise);
/// Convex pieces that cover a counter-clockwise outline, as indices of its points.
std::vector<std::vector<size_t>> ConvexPieces(const Outline& outline);

} // namespace bake
