#include "engine/animation/reach.h"

namespace engine {
namespace {

void Aim(Transform& joint, Vec3 from, Vec3 to) {
    joint.SetRotation(RotationBetween(from - joint.Position(), to - joint.Position()) * joint.Rotation());
}

/// At right angles to the line to the target. A limb that points straight at it bends backwards, or else down.
Vec3 BendSide(const Transform& upper, Vec3 bone, Vec3 line) {
    for (const Vec3 hint : {bone, -upper.Forward(), -upper.Up()})
        if (const Vec3 side = hint - line * glm::dot(hint, line); glm::length(side) > 0.001f)
            return Direction(side);
    return Vec3(0);
}

Vec3 PlaceOfMiddle(const Transform& upper, Vec3 middle, Vec3 end, Vec3 target) {
    const Vec3 root = upper.Position();
    const float first = glm::distance(root, middle);
    const float second = glm::distance(middle, end);
    const float distance = std::max(glm::distance(root, target), 0.001f);

    // The law of cosines gives how far along the line to the target the middle joint lies.
    const float along =
        std::clamp((first * first - second * second + distance * distance) / (2 * distance), -first, first);
    const Vec3 line = Direction(target - root);
    return root + line * along + BendSide(upper, middle - root, line) * std::sqrt(first * first - along * along);
}

} // namespace

void Reach(Transform& upper, Transform& middle, Transform& end, const LimbGoal& goal) {
    if (goal.positionWeight > 0) {
        const Vec3 target = Blend(end.Position(), goal.position, goal.positionWeight);
        Aim(upper, middle.Position(), PlaceOfMiddle(upper, middle.Position(), end.Position(), target));
        Aim(middle, end.Position(), target);
    }
    if (goal.rotationWeight > 0)
        end.SetRotation(Blend(end.Rotation(), goal.rotation, goal.rotationWeight));
}

} // namespace engine
