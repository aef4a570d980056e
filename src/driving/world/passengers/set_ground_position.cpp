/*
 * Looks for ground with a ray straight down and can set an object on it, on request, at creation
 * or on the first frame.
 */
#include "driving/world/passengers/set_ground_position.h"

#include "engine/physics/rays.h"

using namespace engine;

Vec3 SetGroundPosition::GetGroundPosition(Vec3 position, float reach, LayerMask layers) {
    // With a reach of 1, a position at height 2 is searched from 3 down to 1, and 1 is the answer
    // if nothing is found.
    for (const RayHit& hit : CastRayThrough(position + upAxis * reach, -upAxis, 2 * reach, layers))
        if (!hit.collider->isTrigger || Contains(hit.collider->Object().name, "Ground"))
            return hit.point;
    return position - upAxis * reach;
}

Vec3 SetGroundPosition::GetGroundPosition(Vec3 position) const {
    return GetGroundPosition(position, groundDetectOffset, groundLayer);
}

void SetGroundPosition::SetToGroundPosiiton(SceneObject& target, float height) {
    // While it is off, its own colliders are out of the probe's way.
    target.SetActive(false);
    groundPosiiton = GetGroundPosition(target.Pose().Position()) + upAxis * height;
    target.Pose().SetPosition(groundPosiiton);
    // The target ends switched on, even if it was off before the call.
    target.SetActive(true);
}

void SetGroundPosition::SetTOGround() {
    SetToGroundPosiiton(Object(), upOffset);
}

void SetGroundPosition::OnCreate() {
    if (setTOGroundInAwake)
        SetTOGround();
}

void SetGroundPosition::OnFirstFrame() {
    if (setTOGroundStart)
        SetTOGround();
}
