/*
 * Moves the figure with rays: one at knee height turns the stride aside at walls, and one
 * downwards finds the ground to stand on.
 */
#include "engine/physics/character_mover.h"

#include "engine/physics/rays.h"

namespace engine {
namespace {

// Hits come nearest first, so the first that is neither a trigger nor part of the figure is the
// one wanted.
std::optional<RayHit> FindSolid(const SceneObject& figure, Vec3 origin, Vec3 direction, float length) {
    for (const RayHit& hit : CastRayThrough(origin, direction, length))
        if (!hit.collider->isTrigger && !figure.Contains(hit.collider->Object()))
            return hit;
    return std::nullopt;
}

} // namespace

void CharacterMover::Move(Vec3 offset) {
    const Vec3 knee = Pose().Position() + upAxis * stepHeight;

    // A stride that one wall has turned aside may run into a second, in a corner.
    Vec3 stride = Level(offset);
    for (int wall = 0; wall < 2; ++wall)
        if (const auto hit = FindSolid(Object(), knee, stride, 2 * (glm::length(stride) + radius))) {
            // With a radius of 0.4, a stride ending 0.1 before the wall is pushed back by 0.3.
            const Vec3 away = Direction(Level(hit->normal));
            stride += away * std::max(radius - glm::dot(knee + stride - hit->point, away), 0.0f);
        }

    // Starting at knee height lets the ray find steps up to `stepHeight`; a downward offset
    // lengthens it below the feet.
    const auto ground = FindSolid(Object(), knee + stride, -upAxis, stepHeight - offset.y);
    onGround = ground.has_value();
    Pose().SetPosition(ground ? ground->point : Pose().Position() + stride + upAxis * offset.y);
}

} // namespace engine
