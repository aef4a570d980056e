/*
 * Casts rays through Space; the single-hit forms take the front of the sorted list that
 * CastRayThrough returns.
 */
#include "engine/physics/rays.h"

#include "engine/physics/simulation/space.h"

namespace engine {

std::vector<RayHit> CastRayThrough(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    std::vector<RayHit> hits;
    direction = Direction(direction);
    // CastLine between two equal points ends here, without hits.
    if (direction == Vec3(0))
        return hits;

    for (Space::Kind kind : {Space::Kind::Solid, Space::Kind::Trigger})
        Space::Current().Cast(origin, direction, length, layers, kind, hits);
    // Solids and triggers were cast one after the other, so their hits must be merged by distance.
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    const std::vector<RayHit> hits = CastRayThrough(origin, direction, length, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<RayHit> CastLine(Vec3 from, Vec3 to, LayerMask layers) {
    return CastRay(from, to - from, glm::distance(from, to), layers);
}

} // namespace engine
