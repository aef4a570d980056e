#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

#include <limits>

// Rays meet triggers as well as solids, and pass out of a collider that they start in.
namespace engine {

constexpr float endless = std::numeric_limits<float>::infinity();

/// Where a ray met a collider; `distance` in metres from the ray's origin.
struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// The nearest hit.
std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float length = endless, LayerMask layers = LayerMask::All());
std::optional<RayHit> CastLine(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All());
/// One hit for each collider on the way, the nearest first.
std::vector<RayHit> CastRayThrough(Vec3 origin, Vec3 direction, float length = endless,
                                   LayerMask layers = LayerMask::All());

} // namespace engine
