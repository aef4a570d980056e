/*
 * Ties the button's look to the frame loop: the first frame sets it outright, and later frames
 * touch it on a change.
 */
#pragma once

#include "services/hub/sdk_manager.h"

/// Shows an interstitial on request, and looks different while none is ready.
class InterstitialAdStateButton : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    // Decides readiness by itself when autoDetectAdStateAndChangeType is off; it is passed to the
    // hub in either case.
    SDKManager::InterstitialAdsType adType = SDKManager::InterstitialAdsType::InterstitialHouseAd;
    /// Any kind that is ready will do.
    bool autoDetectAdStateAndChangeType = true;
    Objects availableStateItems;
    Objects noAvailableStateItems;

    bool DetectAdState();
    void SetAdState() { SetAdState(adStateFlag); }
    void SetAdState(bool flag);
    void CheckAdState();
    void ShowInterstitialAds();
    static void ToggleActive(const Objects& objects, bool active);

private:
    // Unconditional, as preAdStateFalg starts as a mere assumption: with an ad ready at the start,
    // CheckAdState would compare true with true and leave both lists untouched.
    void OnFirstFrame() override { SetAdState(DetectAdState()); }
    void OnFrame() override { CheckAdState(); }

    bool adStateFlag = false;
    /// What the objects show.
    bool preAdStateFalg = true;
    // These three hold the hub's answers from the latest DetectAdState.
    bool isInterstitialAdReadyFlag = false;
    bool isInterstitialHouseAdReadyFlag = false;
    bool isFullScreenInterstitialHouseAdReadyFlag = false;

    DESCRIBE(InterstitialAdStateButton, Component, adStateFlag, preAdStateFalg, adType, autoDetectAdStateAndChangeType,
             isInterstitialAdReadyFlag, isInterstitialHouseAdReadyFlag, isFullScreenInterstitialHouseAdReadyFlag,
             availableStateItems, noAvailableStateItems, SetAdState, CheckAdState, ShowInterstitialAds)
};
