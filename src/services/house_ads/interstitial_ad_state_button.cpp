/*
 * Asks the hub about three kinds of interstitial and swaps which objects are active when the
 * combined answer changes. OnFrame drives CheckAdState, which calls SetAdState just for a change,
 * so the objects are not toggled on every frame. ShowInterstitialAds leaves the choice of ad to
 * the hub.
 */
#include "services/house_ads/interstitial_ad_state_button.h"

#include "foundation/ui/toggle_active.h"

using enum SDKManager::InterstitialAdsType;

bool InterstitialAdStateButton::DetectAdState() {
    const SDKManager& hub = *SDKManager::Instance();
    isInterstitialAdReadyFlag = hub.IsInterstitialAdReady();
    isInterstitialHouseAdReadyFlag = hub.IsInterstitialHouseAdReady();
    isFullScreenInterstitialHouseAdReadyFlag = hub.IsFullScreenInterstitialHouseAdReady();

    // With adType InterstitialAd and detection off, a ready house ad alone gives false.
    const auto serves = [this](auto type) { return autoDetectAdStateAndChangeType || type == adType; };
    return (isInterstitialAdReadyFlag && serves(InterstitialAd)) ||
           (isInterstitialHouseAdReadyFlag && serves(InterstitialHouseAd)) ||
           (isFullScreenInterstitialHouseAdReadyFlag && serves(FullScreenInterstitialHouseAd));
}

void InterstitialAdStateButton::SetAdState(bool flag) {
    // Both flags move together, so the next CheckAdState compares with what is now shown.
    adStateFlag = preAdStateFalg = flag;
    ToggleActive(availableStateItems, flag);
    ToggleActive(noAvailableStateItems, !flag);
}

void InterstitialAdStateButton::CheckAdState() {
    adStateFlag = DetectAdState();
    if (adStateFlag != preAdStateFalg)
        SetAdState();
}

void InterstitialAdStateButton::ShowInterstitialAds() {
    SDKManager::Instance()->ShowInterstitialAds(adType, autoDetectAdStateAndChangeType);
}

void InterstitialAdStateButton::ToggleActive(const Objects& objects, bool active) {
    ::ToggleActive(objects, active);
}
