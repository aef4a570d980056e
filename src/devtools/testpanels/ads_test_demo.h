#pragma once

#include "services/hub/sdk_component.h"

class AdManager;
class ScrollableText;

namespace engine {
class Toggle;
} // namespace engine

/// A test panel whose buttons drive the ad manager and the hub's ads, with their log lines in a console.
class AdsTestDemo : public SDKComponent {
public:
    engine::Ref<ScrollableText> console;
    engine::Ref<AdManager> manager;
    engine::Ref<engine::Toggle> mediationDebugLog;
    engine::Ref<engine::Toggle> autoRefetch;
    engine::Ref<engine::Toggle> showHouseadWhileNoAds;

    void ToggleAutoFetch(bool on);
    void ToggleShowHouseAdsWhileNoInterstitialAd(bool on);
    void ValidateIntegration();
    void DisplayBanenrWithoutLoad();
    void ShowBannerAd();
    /// Never hides the banner, whatever the control passes.
    void LoadBannerAd(bool hide);
    void HideBannerAd();
    void DestoryBanner();
    void FetchAds();
    void ShowInterstitialAd();
    void ShowInterstitialHouseAd();
    void ShowRewardVideo();
    void OnRewardAdCompleted() override;
    void Append(std::string_view text);

private:
    void OnFirstFrame() override;
    void OnDisable() override;

    DESCRIBE(AdsTestDemo, SDKComponent, console, manager, mediationDebugLog, autoRefetch, showHouseadWhileNoAds,
             ToggleAutoFetch, ToggleShowHouseAdsWhileNoInterstitialAd, ValidateIntegration, DisplayBanenrWithoutLoad,
             ShowBannerAd, LoadBannerAd, HideBannerAd, DestoryBanner, FetchAds, ShowInterstitialAd,
             ShowInterstitialHouseAd, ShowRewardVideo, Append)
};
