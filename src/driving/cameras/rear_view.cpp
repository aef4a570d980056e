/*
 * Switches a follow rig to its rear view and back by the target's speed along its own forward
 * axis. The rig's change callback supplies the target and remembers the last ordinary view, which
 * is both the way back and the test for entering. A second component sets the rear view's yaw.
 */
#include "driving/cameras/rear_view.h"

using namespace engine;

namespace {

constexpr float targetDelay = 0.1f;   // seconds; the level rule has made the bus by then
constexpr float reversingSpeed = -2;  // metres a second
constexpr float drivingOffSpeed = 5;  // metres a second
constexpr float parkingViewYaw = -45; // degrees

} // namespace

void SmoothFollowCarBack::Init() {
    target = smoothFollowCamera->target;
}

void SmoothFollowCarBack::OnCameraChange(Ref<Transform> newTarget, const CameraPreset& preset) {
    if (preset->name != cameraName)
        lastname = preset->name;
    target = newTarget;
}

bool SmoothFollowCarBack::IsCanUse() const {
    return std::ranges::find(useCameraList, lastname) != useCameraList.end();
}

void SmoothFollowCarBack::OnCreate() {
    smoothFollowCamera = Get<SmoothFollow>();
    smoothFollowCamera->OnChangeCamera = [self = Ref(this)](Ref<Transform> newTarget, const CameraPreset& preset) {
        if (self)
            self->OnCameraChange(newTarget, preset);
    };
    InvokeAfter(targetDelay, &SmoothFollowCarBack::Init);
}

void SmoothFollowCarBack::OnFrame() {
    if (target)
        FollowDirectionOfTravel();
    // However the rear view was entered, it is left again if the view before it is not on the
    // list.
    if (smoothFollowCamera->IsShowing(cameraName) && !IsCanUse())
        smoothFollowCamera->ChangeCameraByName(lastname, true);
}

void SmoothFollowCarBack::FollowDirectionOfTravel() {
    SmoothFollow& rig = *smoothFollowCamera;
    // Between -2 and 5 nothing changes, so a bus that rocks around standstill does not flip the
    // view.
    const float speed = target->DirectionToLocal(rig.targetSpeed).z;
    if (speed < reversingSpeed && !rig.IsShowing(cameraName) && IsCanUse())
        rig.ChangeCameraByName(cameraName, true);
    else if (speed > drivingOffSpeed && rig.IsShowing(cameraName))
        rig.ChangeCameraByName(lastname, true);
}

void CarBackCameraDeal::OnFirstFrame() {
    followcamera = Get<SmoothFollow>();
}

void CarBackCameraDeal::OnFrame() {
    // Written each frame, because a change of view brings in a new copy with its own yaw.
    if (followcamera->IsShowing("CarBack"))
        followcamera->nowFollowData->angleOffset.y = useAngel ? parkingViewYaw : 0;
}
