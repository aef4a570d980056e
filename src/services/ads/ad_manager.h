#pragma once

#include "engine/scene/scene.h"
#include "services/ads/banner_show_options.h"
#include "services/log_words.h"

class AdManagerAdConfigs;

/// The one component that talks to the ad network: it keeps an ad of each kind loaded, and minds the banner.
/// Until InitAdSDK has run with a configuration, nothing is ready and nothing reaches the network.
class AdManager : public engine::Component {
public:
    engine::Ref<AdManagerAdConfigs> adConfig;
    /// Has no effect: a failed load is always tried again.
    bool autoRefetchWhileFetchFail = true;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int rewardedInterstitialRetryAttempt = 0;
    bool showDebugLog = true;
    /// The banner is hidden while any of these exists.
    std::vector<engine::Ref<engine::SceneObject>> lockBannerItems;
    std::string preBannerShowOptionsInfos;
    /// Gets every line of AppendLog.
    engine::Event<std::string> additionLogInfo;

    /// Made once a run.
    static engine::Ref<AdManager> Instance();
    static engine::Ref<AdManagerAdConfigs> LoadAdConfig();

    /// Only the first call starts the network, and only its callback runs.
    void InitAdSDK(LoggedCallback finishCallback = {});
    std::string SDKKey() const;
    void validateIntegration();
    void FetchAds();

    // Full-screen ads: ad_manager_full_screen.cpp

    static bool IsInterstitialAdReady();
    static bool IsRewardAdReady();
    static float GetRetryDelay(int retryAttempt); // seconds
    void ShowInterstitialAds();
    /// The callback runs once, if the reward is earned before another is asked for.
    void ShowRewardAd(std::function<void()> rewardCallback);
    void CompleteRewardVideo();
    void FetchIntrstitialAd();

    // The banner: ad_manager_banner.cpp

    static bool IsBannerAdReady();
    static bool IsBannerAdReady(BannerShowOptions targetShowOptions);
    static bool IsWantShowShowBanner() { return *isBannerWantShowNow; }
    static bool IsWaitingLoadingBanner();
    static bool IsInShowingBanner();
    /// The banner is wanted, and only this item's lock hides it.
    static bool IsWaitingBySpecialItem(engine::Ref<engine::SceneObject> item);
    static bool HasLockByItems();
    static void LockBanner(engine::Ref<engine::SceneObject> item);
    static void UnLockBanner(engine::Ref<engine::SceneObject> item);
    static platform::BannerPosition preBannerPosition() { return preBannerShowOptions->Position; }
    static PromotSystem::PromotBannerType preBannerSize() { return preBannerShowOptions->Size; }
    static std::string GetOptionsInfo(BannerShowOptions options);
    bool CheckIsLockBanner();
    void ShowBannerAd();
    void ShowBannerAd(BannerShowOptions options);
    void LoadBanner(BannerShowOptions options, bool hide);
    void HideBannerAd();
    void DestroyBannerAd();
    void FetchBannerAd();

    // The log writer, silent without showDebugLog.

    void AppendLog(std::string_view text) const;
    template <class First, class... Rest>
    void AppendLog(std::string_view format, const First& first, const Rest&... rest) const {
        AppendFormatted(format, fmt::make_format_args(first, rest...), 1 + sizeof...(rest));
    }

private:
    using AdKind = platform::AdKind;

    void OnCreate() override { InitAdInstance(); }
    void OnAppPause(bool paused) override;
    void OnQuit() override;

    static bool HasStartedSDK() { return _instance && _instance->inited_AdSDK; }
    void InitAdInstance();
    void OnSDKInitialized(const LoggedCallback& finishCallback);
    platform::AdUnit UnitOf(AdKind kind) const;
    void Listen(AdKind kind, void (AdManager::*handler)(const platform::AdReport&));
    void AppendFormatted(std::string_view format, fmt::format_args arguments, int count) const;

    bool allowRewardInterstitialAd() const;
    bool IsLoaded(AdKind kind) const;
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeRewardedInterstitialAds();
    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadRewardedInterstitialAd();
    void OnFullScreenReport(const platform::AdReport& report);

    void InitializeBannerAds();
    void OnBannerReport(const platform::AdReport& report);
    void RecreateBanner(BannerShowOptions options);
    bool CheckIsOnlyLockBySpecialItem(engine::Ref<engine::SceneObject> item);
    void ClearNullLockBannerItems();
    void MediationShowBanner() { SetBannerRunning(true); }
    void MediationHideBanner() { SetBannerRunning(false); }
    void SetBannerRunning(bool runs);

    static inline engine::PerRun<bool> isBannerWantShowNow;
    static inline engine::PerRun<bool> bannerLoaded;
    /// Of the banner last created.
    static inline engine::PerRun<BannerShowOptions> preBannerShowOptions;
    static inline engine::StaticRef<AdManager> _instance;
    static inline engine::PerRun<bool> firstInit{[](bool& flag) { flag = true; }};
    bool inited_AdInstance = false;
    bool inited_AdSDK = false;
    std::function<void()> rewardVideoCompleteCallBack;

    DESCRIBE(AdManager, Component, adConfig, autoRefetchWhileFetchFail, interstitialRetryAttempt, rewardedRetryAttempt,
             rewardedInterstitialRetryAttempt, showDebugLog, lockBannerItems, isBannerWantShowNow, bannerLoaded,
             preBannerShowOptions, _instance, firstInit, inited_AdInstance, inited_AdSDK, preBannerShowOptionsInfos,
             IsInterstitialAdReady, IsRewardAdReady, IsBannerAdReady, IsInShowingBanner, ShowInterstitialAds,
             ShowBannerAd, HideBannerAd, DestroyBannerAd, FetchAds, FetchIntrstitialAd, FetchBannerAd,
             validateIntegration)
};
