/*
 * Passes a bus's stored view to a follow rig, or captures the rig's current view as a separate
 * copy for authoring.
 */
#include "driving/cameras/override_kavo_camera.h"

#include "driving/cameras/smooth_follow.h"

using namespace engine;

void OverrideKavoCamera::OverrideTargetData(SmoothFollow* rig) {
    if (rig)
        rig->OverrideCamera(cameraData);
}

void OverrideKavoCamera::ReadNowCameraData() {
    const SmoothFollow* rig = FindFirst<SmoothFollow>();
    if (!rig || !rig->nowFollowData)
        return;

    cameraName = rig->nowFollowData->name;
    cameraData = rig->nowFollowData->Copy();
}
