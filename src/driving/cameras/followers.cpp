/*
 * Copies a target's pose every frame, either position and facing or pitch alone.
 */
#include "driving/cameras/followers.h"

void FixToTarget::OnAfterFrame() {
    if (!target)
        return;

    Pose().SetPosition(target->Position());
    Pose().Face(target->Forward());
}

void RotateFollow::OnFrame() {
    if (target)
        Pose().SetLocalAngles({target->Angles().x, 0, 0});
}
