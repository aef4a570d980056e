/*
 * Turns a camera's clip matrix into six inward planes and tests world boxes against them, then
 * against the layer's own distance limit. The camera is held by reference and must outlive the
 * sight, but the planes and the eye stay as they were at construction.
 */
#include "engine/render/viewing/sight.h"

#include "engine/render/camera.h"

#include <algorithm>

namespace engine {

// A point is in view when -w <= x <= w, and likewise for y and z. So w + x and w - x, taken as
// sums of matrix rows, are planes that give zero or more on the inside.
Sight::Sight(const Camera& camera, Pixels screenSize) : camera(camera), eye(camera.Pose().Position()) {
    const Mat4 rows = glm::transpose(camera.WorldToClip(screenSize));
    for (int axis = 0; axis < 3; ++axis) {
        sides[2 * axis] = rows[3] + rows[axis];
        sides[2 * axis + 1] = rows[3] - rows[axis];
    }
}

Quat Sight::Rotation() const {
    return camera.Pose().Rotation();
}

bool Sight::ShowsLayer(int layer) const {
    return camera.cullingMask.Has(layer);
}

bool Sight::Sees(const Bounds& bounds, int layer) const {
    // Tests the corner that lies furthest inwards. For the plane (1, 0, 0, 5), a box centred at x
    // = -6 with half size 2 gives -6 + 2 + 5 = 1 and passes; with half size 0.5 it gives -0.5 and
    // fails.
    const auto reaches = [&](Vec4 side) {
        return glm::dot(Vec3(side), bounds.center) + glm::dot(glm::abs(Vec3(side)), bounds.halfSize) + side.w >= 0;
    };
    if (!ShowsLayer(layer) || bounds.halfSize == Vec3(0) || !std::ranges::all_of(sides, reaches))
        return false;

    // Layers beyond the end of the list, or with a distance of 0, have no limit.
    const float farthest = layer < std::ssize(camera.layerCullDistances) ? camera.layerCullDistances[layer] : 0;
    return farthest <= 0 || bounds.DistanceTo(eye) <= farthest;
}

} // namespace engine
