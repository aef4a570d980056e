#pragma once

#include "foundation/ui/button_effects.h"
#include "services/hub/sdk_banner_ad_component.h"

/// The video button of the gift's dialog, with one look while an ad is ready and another while none is.
class WatchAdWitchTwoStates_FlyReward : public SDKBannerAdComponent {
public:
    /// An ad is ready, and what was last shown of that.
    bool adStateFlag = false;
    bool preAdStateFalg = true;
    engine::Ref<engine::SceneObject> availableObject, noAvailableObject;
    engine::Event<> onNoAvailable, OnReward;

    void SetAdState();
    void CheckVidwoAdPreloadState();
    void OnClickWatchVideo();
    void OnRewardAdCompleted() override;

private:
    void OnCreate() override { SetAdState(); }
    void OnFrame() override { CheckVidwoAdPreloadState(); }

    DESCRIBE(WatchAdWitchTwoStates_FlyReward, SDKBannerAdComponent, adStateFlag, preAdStateFalg, availableObject,
             noAvailableObject, onNoAvailable, OnReward, SetAdState, CheckVidwoAdPreloadState, OnClickWatchVideo)
};

/// Swells under a press as its base does, but can scale another object, and from a size other than 1.
class ButtonScaleTween_FlyReward : public ButtonScaleTween {
public:
    /// Both scales are fitted to the one that the object has at the first touch.
    bool isRelative = false;
    bool hasCaculateScaleValue = false;
    /// None for its own object.
    engine::Ref<engine::Transform> animRoot;

    void CheckScaleValue();
    void DOScale(engine::Vec3 scale);

    void OnPressed(const engine::Pointer&) override;
    void OnReleased(const engine::Pointer&) override;
    void OnLeft(const engine::Pointer& pointer) override { OnReleased(pointer); }

    DESCRIBE(ButtonScaleTween_FlyReward, ButtonScaleTween, isRelative, hasCaculateScaleValue, animRoot)
};
