#pragma once

#include "bake/models/mesh/mesh.h"

namespace bake {

/// A piece of a model that the game can move, hide or find by name. The whole model is one too.
struct Part {
    std::string name;
    Vec3 position{0};
    Quat rotation = engine::noRotation;
    bool active = true;
    float visibleTo = 0; // metres from the camera; 0 for any distance
    Mesh mesh;
    std::vector<Part> children;

    /// Takes over the other's surface and children.
    void Absorb(Part other);
    /// Scales, turns and moves what the part holds, leaving its own pivot where it is.
    void PlaceContents(Vec3 offset, Quat turn, Vec3 scale);
    /// Everything that shows, as one mesh in the part's own frame.
    Mesh Flattened() const;
};

} // namespace bake
