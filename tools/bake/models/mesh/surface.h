#pragma once

#include "bake/models/mesh/mesh.h"
#include "engine/core/enums.h"

#include <array>

namespace bake {

/// Shades smoothly across every edge flatter than the angle. Large faces weigh most, so they stay flat beside a bevel.
void SmoothNormals(Mesh& mesh, float creaseDegrees);

/// Where a viewer stands: `right` is at +x, `top` at +y and `front` at +z.
enum class Side { right, left, top, bottom, front, back };
BOOST_DESCRIBE_ENUM(Side, right, left, top, bottom, front, back)

/// A texture on which the six views of a model are laid out. As it comes, it repeats once a metre.
struct Sheet {
    Vec2 size{1};                  // metres
    std::array<Vec2, 6> origins{}; // for each Side, where the model's origin lies: metres from the top left
};

/// Maps the face to the view from which it is seen best.
void MapToSheet(Face& face, const Sheet& sheet);
/// Maps the face so that `bounds`, seen from the side, fill the area (left, top, right, bottom) of the texture.
void MapToArea(Face& face, const Bounds& bounds, Side seenFrom, Vec4 area);

/// Multiplies the colours by `color` at the first height, and less and less up to the second.
void Fade(Mesh& mesh, Color color, float fullAt, float goneAt);
/// Darkens each vertex by how much of its sky other faces within `reach` metres hide; `strength` is 0 to 1.
void DarkenCorners(Mesh& mesh, float reach, float strength);

} // namespace bake
