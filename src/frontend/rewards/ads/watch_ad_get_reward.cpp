/*
 * Offers a reward for an ad through three buttons, of which the state picks one. OnFrame reads ad
 * readiness, lets the base class run the cool-down, and then redraws from nowAdState and wait. A
 * completed ad spends the ration before OnReward is raised, so listeners find the new state in
 * place.
 */
#include "frontend/rewards/ads/watch_ad_get_reward.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "foundation/ui/toggle_active.h"
#include "frontend/meters/countdown_text.h"
#include "frontend/rewards/ads/watch_ad_get_reward_button_effect.h"
#include "services/analytics/analytics_event.h"
#include "services/hub/sdk_manager.h"

using namespace engine;

namespace {

constexpr float secondsBetweenRewards = 0.5f;

} // namespace

void WatchAdGetReward::ToggleButton(Ref<Button> button, bool shown) {
    ToggleActive(button, shown);
}

void WatchAdGetReward::OnWatchVideo() {
    if (sendAnalyticsEvnet)
        AnalyticsEvent::LogItemClickEvent(AnalyticsEvent::_watchAd, analyticsKeyWord);
    SDKManager::Instance()->WatchRewardAd(this);
}

void WatchAdGetReward::FreshButtonState() {
    // The three conditions exclude each other and cover all cases: wait hides both other buttons,
    // and without it nowAdState decides between them.
    ToggleButton(watchAdButton, nowAdState && !wait);
    ToggleButton(noAdButton, !nowAdState && !wait);
    ToggleButton(waitAdButton, wait);
}

void WatchAdGetReward::OnRewardAdCompleted() {
    LogInfo("{}OnRewardAdCompleted", Object().name);
    // A completion within half a second of the last paid one is dropped whole: it spends no ration
    // and raises no event.
    if (keepTime > 0)
        return;
    keepTime = secondsBetweenRewards;

    SpendRation();
    nowAdState = SDKManager::Instance()->IsRewardAdReady();
    FreshButtonState();

    if (sendAnalyticsEvnet)
        AnalyticsEvent::LogItemSuccessEvent(AnalyticsEvent::_watchAd, analyticsKeyWord);
    OnReward.Raise();
}

void WatchAdGetReward::OnFirstFrame() {
    if (autoAddWatchAdButtonEffect)
        AddButtonEffects();
    watchAdButton->onClick.Add(this, &WatchAdGetReward::OnWatchVideo);

    nowAdState = SDKManager::Instance()->IsRewardAdReady();
    LoadRation();
    FreshButtonState();
}

void WatchAdGetReward::OnFrame() {
    nowAdState = SDKManager::Instance()->IsRewardAdReady();
    if (wait) {
        // CoolDown may clear wait, so the buttons are refreshed after it and the offer returns in
        // the same frame.
        const float left = CoolDown();
        if (text)
            text->SetText(MinutesText(left));
    }
    FreshButtonState();

    // Unscaled, so the lock also runs out while the game's time scale is 0.
    if (keepTime > 0)
        keepTime -= Clock::UnscaledFrameTime();
}

void WatchAdGetReward::AddButtonEffects() {
    // All the buttons that are set swell when pressed, but only the watch button breathes.
    for (const Ref<Button> button : {watchAdButton, waitAdButton, noAdButton})
        if (button)
            button->Object().Add<WatchAdGetRewardButtonEffect>().IsAnimate = button == watchAdButton;
}
