/*
 * Merges, places and flattens trees of parts, in which a child's position and rotation are
 * relative to its parent.
 */
#include "bake/models/language/part.h"

#include <algorithm>

namespace bake {

void Part::Absorb(Part other) {
    mesh.Add(std::move(other.mesh));
    std::ranges::move(other.children, std::back_inserter(children));
}

void Part::PlaceContents(Vec3 offset, Quat turn, Vec3 scale) {
    mesh.Transform(Placement(offset, turn, scale));
    for (Part& child : children) {
        // A part stores no scale, so the scale goes into the child's own contents. At scale 2 and
        // offset 1, a child at 3 moves to 7.
        child.PlaceContents(Vec3{0}, engine::noRotation, scale);
        child.position = offset + turn * (scale * child.position);
        child.rotation = turn * child.rotation;
    }
}

Mesh Part::Flattened() const {
    Mesh whole = mesh;
    for (const Part& child : children)
        if (child.active)
            whole.Add(child.Flattened().Transform(Placement(child.position, child.rotation)));
    return whole;
}

} // namespace bake
