#include "driving/cameras/camera_arm.h"

#include "driving/cameras/smooth_follow_data.h"
#include "engine/physics/rays.h"

using namespace engine;

void CameraArm::OnAfterFrame() {
    const Vec3 anchor = Object().Parent()->Pose().Position();
    const Vec3 pivot = rig->Position() + upAxis * glm::clamp(anchor.y - rig->Position().y, 0.0f, pivotHeight);

    extension = std::min(FreeShare(pivot, anchor), Blend(extension, 1, DampedShare(returnDamping)));
    Pose().SetPosition(Blend(pivot, anchor, extension));
}

float CameraArm::FreeShare(Vec3 pivot, Vec3 anchor) const {
    const Vec3 direction = Direction(anchor - pivot);
    if (direction == Vec3(0))
        return 1;

    // A wall that the arm only grazes is missed by its middle, so lines to either side and above are tried too.
    const Vec3 side = Direction(glm::cross(upAxis, direction));
    float share = 1;
    for (const Vec3 margin : {direction, direction + side, direction - side, direction + upAxis}) {
        const Vec3 end = anchor + margin * clearance;
        if (const std::optional<RayHit> wall = CastLine(pivot, end, walls))
            share = std::min(share, ShareBetween(clearance, glm::distance(pivot, end), wall->distance));
    }
    return share;
}
