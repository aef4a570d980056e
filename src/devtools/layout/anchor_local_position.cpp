/*
 * Moves an object without its children by measuring how far it went in the world and shifting each
 * direct child back by as much.
 */
#include "devtools/layout/anchor_local_position.h"

using namespace engine;

void AnchorLocalPosition::Reset() {
    targetPosition = Pose().LocalPosition();
}

void AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren() {
    targetPosition = Pose().LocalPosition() * anchorValue;
    SetToTargetPositionWithoutChangeChildren();
}

void AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren() {
    const Vec3 before = Pose().Position();
    Pose().SetLocalPosition(targetPosition);
    // Points backwards: going from x 2 to 5 gives -3, which returns a child carried from 4 to 7 to
    // 4.
    const Vec3 shift = before - Pose().Position();
    for (SceneObject* child : Object().Children())
        child->Pose().MoveBy(shift);
}
