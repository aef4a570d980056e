/*
 * Shows one of two objects by whether an ad is ready, and passes taps and rewards on to events and
 * analytics. OnFrame polls through CheckAdState, which redraws on a change. A tap asks the SDK
 * again, so it does not depend on the look being up to date.
 */
#include "frontend/rewards/ads/watch_ad_button_with_two_states.h"

#include "foundation/ui/toggle_active.h"
#include "services/analytics/analytics_event.h"
#include "services/hub/sdk_manager.h"

using namespace engine;

void WatchAdButtonWithTwoStates::ToggleActive(Ref<SceneObject> object, bool active) {
    ::ToggleActive(object, active);
}

void WatchAdButtonWithTwoStates::OnClickWatchVideo() {
    if (onClickWatchVideoAnalyticsAction)
        onClickWatchVideoAnalyticsAction();
    // Counted for every tap, with or without an ad, whereas the item click below is logged just
    // for taps that start one.
    AnalyticsEvent::LogEventCount(analyticsKeyWord, "tap times {0}");

    if (!SDKManager::Instance()->IsRewardAdReady()) {
        onNoAvailable.Raise();
        return;
    }
    if (sendAnalyticsEvnet)
        AnalyticsEvent::LogItemClickEvent(AnalyticsEvent::_watchAd, analyticsKeyWord);
    SDKManager::Instance()->WatchRewardAd(this);
}

void WatchAdButtonWithTwoStates::CheckAdState(bool ignorePreState) {
    const bool wasReady = std::exchange(isAdReady, SDKManager::Instance()->IsRewardAdReady());
    if (ignorePreState || isAdReady != wasReady)
        SetAdState();
}

void WatchAdButtonWithTwoStates::SetAdState() {
    ToggleActive(availableObject, isAdReady);
    ToggleActive(noAvailableObject, !isAdReady);
}

void WatchAdButtonWithTwoStates::OnRewardAdCompleted() {
    // The ad just watched may have been the only one ready, so the look is brought up to date
    // before listeners hear of the reward.
    CheckVidwoAdPreloadState();
    if (sendAnalyticsEvnet)
        AnalyticsEvent::LogItemSuccessEvent(AnalyticsEvent::_watchAd, analyticsKeyWord);
    OnReward.Raise();
}

void WatchAdButtonWithTwoStates::OnCreate() {
    // isAdReady starts as false, so this shows the look without an ad. If none is ready, the
    // polling finds no change and would not set it.
    if (IsEnabled())
        SetAdState();
}
