/*
 * Drives two buttons of the gift's dialog. The video button asks each frame whether a reward ad is
 * ready, swaps its two objects when that changes, and lets the same flag decide what a click does.
 * The scaling button goes to scaleTarget on a press and to oldScale on release, in unscaled time.
 */
#include "frontend/rewards/gift/gift_buttons.h"

#include "engine/tween/pose_tweens.h"
#include "foundation/ui/toggle_active.h"
#include "services/hub/sdk_manager.h"

using namespace engine;

void WatchAdWitchTwoStates_FlyReward::SetAdState() {
    ToggleActive(availableObject, adStateFlag);
    ToggleActive(noAvailableObject, !adStateFlag);
    preAdStateFalg = adStateFlag;
}

void WatchAdWitchTwoStates_FlyReward::CheckVidwoAdPreloadState() {
    adStateFlag = SDKManager::Instance()->IsRewardAdReady();
    if (adStateFlag != preAdStateFalg)
        SetAdState();
}

void WatchAdWitchTwoStates_FlyReward::OnClickWatchVideo() {
    if (adStateFlag)
        SDKManager::Instance()->WatchRewardAd(this);
    else
        onNoAvailable.Raise();
}

void WatchAdWitchTwoStates_FlyReward::OnRewardAdCompleted() {
    CheckVidwoAdPreloadState();
    OnReward.Raise();
}

void ButtonScaleTween_FlyReward::CheckScaleValue() {
    if (!isRelative || hasCaculateScaleValue)
        return;

    hasCaculateScaleValue = true;
    // At a local scale of 2, an oldScale of 1 and a target of 1.1 become 2 and 2.2. The target
    // comes first because it is divided by the oldScale that the next line replaces.
    scaleTarget *= Pose().LocalScale() / oldScale;
    oldScale = Pose().LocalScale();
}

void ButtonScaleTween_FlyReward::DOScale(Vec3 scale) {
    TweenScale(animRoot ? *animRoot : Pose(), scale, tweenTime).Eased(ease).Unscaled();
}

void ButtonScaleTween_FlyReward::OnPressed(const Pointer&) {
    CheckScaleValue();
    DOScale(scaleTarget);
}

void ButtonScaleTween_FlyReward::OnReleased(const Pointer&) {
    CheckScaleValue();
    DOScale(oldScale);
}
