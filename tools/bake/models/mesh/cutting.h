#pragma once

#include "bake/models/mesh/outline.h"

namespace bake {

/// Takes what lies inside a convex prism out of the mesh, and returns it.
Mesh CutOut(Mesh& mesh, const Prism& prism);

/// Gives every edge a corner wherever another face has one on it; without that, cuts leave cracks a pixel wide.
void Stitch(Mesh& mesh);

/// The surface moved `depth` against its normals.
Mesh Sunk(Mesh mesh, float depth);

/// The walls of the hole that `piece` left when the prism cut it out of a skin `depth` thick.
Mesh WallsOfHole(const Mesh& piece, const Prism& prism, float depth);

} // namespace bake
