/*
 * Casts rays against boxes and spheres, and tests two boxes for overlap. Rays come in the shape's
 * own frame, with its middle at the origin, and a ray that starts inside a shape does not hit it.
 * Boxes that merely touch count as overlapping.
 */
#include "engine/physics/simulation/shape.h"

namespace engine {

// The member is meant, not the parameter: the base has already made it positive.
BoxShape::BoxShape(Vec3 middle, Vec3 halfSize) : Shape(middle, halfSize), box(this->halfSize) {}

std::optional<SurfaceHit> BoxShape::Cast(const btVector3& origin, const btVector3& direction, float length) {
    // The ray is inside the box from the last near side it crosses to the first far side. From x =
    // -3 along +x, a box of half size 1 gives 2 and 4.
    float enters = -1, leaves = length;
    int face = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two sides never crosses them, and dividing by 0 must be avoided.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > halfSize[axis])
                return std::nullopt;
            continue;
        }
        const float farSide = std::copysign(halfSize[axis], direction[axis]);
        const float toNearSide = (-farSide - origin[axis]) / direction[axis];
        leaves = std::min(leaves, (farSide - origin[axis]) / direction[axis]);
        if (toNearSide > enters) {
            enters = toNearSide;
            face = axis;
        }
    }
    if (enters < 0 || enters > leaves)
        return std::nullopt;

    btVector3 normal(0, 0, 0);
    normal[face] = -std::copysign(1.0f, direction[face]);
    return SurfaceHit{enters, normal};
}

std::optional<SurfaceHit> SphereShape::Cast(const btVector3& origin, const btVector3& direction, float length) {
    const float radius = halfSize.x();
    const float toClosest = -origin.dot(direction);
    const float halfChordSquared = radius * radius - (origin + direction * toClosest).length2();
    // A ray that only grazes the sphere misses. A radius of 0 ends here too, before the division
    // by it below.
    if (halfChordSquared <= 0)
        return std::nullopt;

    const float enters = toClosest - std::sqrt(halfChordSquared);
    if (enters < 0 || enters > length)
        return std::nullopt;
    return SurfaceHit{enters, (origin + direction * enters) / radius};
}

bool BoxesOverlap(const btVector3& firstHalfSize, const btVector3& secondHalfSize, const btTransform& second) {
    const btMatrix3x3& turn = second.getBasis();
    const auto separates = [&](const btVector3& axis) {
        // Multiplying from the left by the turn brings the axis into the second box's frame. The
        // axis need not have length 1, because both sides of the comparison grow with it.
        const float reach = firstHalfSize.dot(axis.absolute()) + secondHalfSize.dot((axis * turn).absolute());
        return std::abs(second.getOrigin().dot(axis)) > reach;
    };

    const btMatrix3x3& firstAxes = btMatrix3x3::getIdentity();
    for (int i = 0; i < 3; ++i)
        if (separates(firstAxes[i]) || separates(turn.getColumn(i)))
            return false;

    // A box whose middle lies in the other, as most do in a large trigger, needs no test of the edges.
    const btVector3 beyond = second.getOrigin().absolute() - firstHalfSize;
    if (beyond[beyond.maxAxis()] <= 0)
        return true;

    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separates(firstAxes[i].cross(turn.getColumn(j))))
                return false;
    return true;
}

} // namespace engine
