#pragma once

#include "frontend/rewards/ads/rationed_ad_button.h"

namespace engine {
class Button;
}

/// A rationed offer that shows one of three buttons: watch, wait, or no ad. Content binds its reward.
class WatchAdGetReward : public RationedAdButton {
public:
    std::string analyticsKeyWord;
    bool sendAnalyticsEvnet = true;
    /// Bound by code, so content leaves its click alone.
    engine::Ref<engine::Button> watchAdButton;
    engine::Ref<engine::Button> waitAdButton;
    engine::Ref<engine::Button> noAdButton;
    /// Seconds for which another completion pays nothing.
    float keepTime = 0;
    bool autoAddWatchAdButtonEffect = true;

    static void ToggleButton(engine::Ref<engine::Button> button, bool shown);

    void OnWatchVideo();
    void FreshButtonState();
    void OnRewardAdCompleted() override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void AddButtonEffects();

    DESCRIBE(WatchAdGetReward, RationedAdButton, analyticsKeyWord, sendAnalyticsEvnet, watchAdButton, waitAdButton,
             noAdButton, keepTime, autoAddWatchAdButtonEffect, OnWatchVideo, FreshButtonState)
};
