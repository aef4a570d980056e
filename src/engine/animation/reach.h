#pragma once

#include "engine/scene/transform.h"

namespace engine {

/// Where the end of a limb should be, in the world. A weight of 0 leaves the limb to its animation.
struct LimbGoal {
    Vec3 position{0};
    Quat rotation = noRotation;
    float positionWeight = 0;
    float rotationWeight = 0;
};

/// Inverse kinematics for two bones: turns them so that the end comes as near to its goal as their lengths allow.
/// The middle joint keeps bending to the side to which it bends already.
void Reach(Transform& upper, Transform& middle, Transform& end, const LimbGoal& goal);

} // namespace engine
