/*
 * Scales a button by a slow breath times a press. Each frame moves the scale towards the wanted
 * one, then Breathe sets the value for the next frame.
 */
#include "frontend/rewards/ads/watch_ad_get_reward_button_effect.h"

using namespace engine;

namespace {

constexpr float breathSpeed = 0.2f; // of the scale, each second

} // namespace

void WatchAdGetRewardButtonEffect::OnPressed(const Pointer&) {
    if (clickEffect)
        clickDir = 1;
}

void WatchAdGetRewardButtonEffect::OnReleased(const Pointer&) {
    if (clickEffect)
        clickDir = 0;
}

void WatchAdGetRewardButtonEffect::OnFrame() {
    // The press multiplies the breath: at 1.05, with clickvalue 0.1, a pressed button heads for
    // 1.155.
    const Vec3 wanted(nowValue * (1 + clickvalue * clickDir));
    Pose().SetLocalScale(Approach(Pose().LocalScale(), wanted, Clock::FrameTime()));
    if (IsAnimate)
        Breathe();
}

void WatchAdGetRewardButtonEffect::Breathe() {
    nowValue += Clock::FrameTime() * nowDir * breathSpeed;
    // The direction is set, not flipped, so a value that stays past a bound for several frames
    // still heads back.
    if (nowValue < 1)
        nowDir = 1;
    else if (nowValue > 1 + animteValue)
        nowDir = -1;
}
