#pragma once

#include "bake/models/language/scope.h"
#include "bake/models/mesh/mesh.h"

namespace bake {

/// What a surface is made of. An entry hands it down to everything inside it.
struct Finish {
    Color color = engine::colors::white;
    float sunlight = 1;
    std::string material = "Plain";

    /// With the entry's `color`, `sunlight` and `material`, as far as it has them.
    Finish ChangedBy(const Value& entry) const;
    Mesh Coat(Mesh mesh) const;
};

/// Carries out the entry's `uv`, on the faces of the given material, and its `fade` and `darken`.
void Decorate(Mesh& mesh, const Value& entry, const std::string& material);

} // namespace bake
