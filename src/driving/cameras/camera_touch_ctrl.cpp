/*
 * Turns touch axis readings into a wanted orbit angle and eases the shown angle towards it, so
 * drags and the idle turn share one smoothing.
 */
#include "driving/cameras/camera_touch_ctrl.h"

#include "driving/cameras/smooth_follow_data.h"
#include "engine/input/input.h"
#include "engine/input/virtual_axis.h"
#include "foundation/notifications/notification_center.h"

using namespace engine;

namespace {

constexpr float referenceWidth = 1280; // pixels
constexpr float idleTurn = 3;          // degrees a second
constexpr float lowestPitch = 2, highestPitch = 89;
constexpr float damping = 5;

} // namespace

void CameraTouchCtrl::ResetCamera() {
    angle = nowAngle = oldAngle;
}

void CameraTouchCtrl::OnFirstFrame() {
    oldAngle = angle;
    NotificationCenter::DefaultCenter().AddObserver(this, "ResetCamera");
    // A width of 2560 halves the speed, so a swipe over the same share of the screen turns equally
    // far.
    speed *= referenceWidth / Input::ScreenSize().x;
}

void CameraTouchCtrl::OnFrame() {
    const float seconds = Clock::FrameTime();
    angle.y += (VirtualAxis::Read(AxisLayer::Touch, "TX") * speed - idleTurn) * seconds;
    angle.x -= VirtualAxis::Read(AxisLayer::Touch, "TY") * speed * seconds;
    // Clamping the wanted pitch stops long drags from building up hidden excess.
    angle.x = glm::clamp(angle.x, lowestPitch, highestPitch);

    nowAngle = Blend(nowAngle, angle, DampedShare(damping));
    Pose().SetAngles(nowAngle);
}
