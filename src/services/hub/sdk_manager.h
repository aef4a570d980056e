#pragma once

#include "services/ads/banner_show_options.h"
#include "services/hub/sdk_component.h"
#include "services/links/more_game_dialog_type.h"

#include <chrono>

class AppInfos;
class PublisherInfos;
class SDKBannerAdComponent;
using PromotSystem::InterstitialAdPosition;

/// The hub that the game asks for ads, ratings and store pages. Making it starts all the other services.
class SDKManager : public engine::Component {
public:
    enum class InterstitialAdsType { InterstitialHouseAd, InterstitialAd, FullScreenInterstitialHouseAd };
    BOOST_DESCRIBE_NESTED_ENUM(InterstitialAdsType, InterstitialHouseAd, InterstitialAd, FullScreenInterstitialHouseAd)

    bool showHouseAdWhileNoInterstitialAds = false;
    bool isNetworkBannerOpen = true;
    bool isNetworkInterstitialOpen = true;
    engine::Ref<PublisherInfos> publisherInfos;
    engine::Ref<AppInfos> appInfos;

    /// The live hub, without making one.
    static inline engine::StaticRef<SDKManager> instance;
    /// Made once a run.
    static engine::Ref<SDKManager> Instance();

    void CheckRequireItems();
    void InitPromotSystem();

    // These four hold for later runs too.
    void CloseNetworkBannerAllTheTime();
    void OpenNetworkBannerAllTheTime();
    void CloseNetworkInterstitialAllTheTime();
    void OpenNetworkInterstitialAllTheTime();
    void FreashSDKComponents();

    // What the promotion server allows.
    bool CheckIfEnableCashAd_Banner() const;
    bool CheckIfEnableCashAd_Interstitial() const;
    bool CheckIfEnableCashAd_RewardVideo() const;
    bool CheckIfEnableMoregameInterstitial() const;
    bool CheckIfEnableRewardAdInterstitial() const;

    // Rewarded ads.

    bool IsRewardAdReady() const;
    /// Only the latest target is rewarded; it may be none. An ad that is closed early tells nobody.
    void WatchRewardAd(engine::Ref<SDKComponent> target);
    void WatchRewardAdComplete();

    // Interstitials: sdk_manager_interstitials.cpp

    /// Shows at most one ad, of the best kind that is ready and allowed at this place in the game.
    static void ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition adPosition, bool ignoreMoreGameList = false);
    static void ShowInterstitialAdWithoutAdPosition(bool ignoreMoreGameList, std::string_view menuAnalyticsName);
    void ShowInterstitialAds(InterstitialAdsType adType);
    void ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType);
    bool IsInterstitialAdReady() const;
    bool IsInterstitialHouseAdReady() const;
    bool IsFullScreenInterstitialHouseAdReady() const;
    /// No interstitial has a picture and link that are loaded ahead.
    static bool GetPreLoadInterstitialAdsInfo(engine::Asset<engine::Resource>& /*sprite*/, std::string& /*link*/) {
        return false;
    }

    // Banners: sdk_manager_banners.cpp

    bool IsBannerAdReady() const;
    bool IsBannerAdReady(BannerShowOptions options) const;
    void LoadBannerAd(BannerShowOptions options, bool hide);
    void ShowBannerAd(BannerShowOptions options);
    void HideBannerAd();
    void DestroyBannerAd();
    static void LockBanner(engine::Ref<engine::SceneObject> item);
    static void UnLockBanner(engine::Ref<engine::SceneObject> item);
    void AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent& target);
    void RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent& target);

    // Rating, store and social pages: sdk_manager_links.cpp

    /// Also ends the rating prompt for good.
    void ShowGameRatePage();
    std::string GetGameMarketUrl();
    bool IsRatemeDisabled() const;
    void DisableRateme();
    void ResetRateme();
    void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, std::string_view keyWrod);
    void OpenGameList(MoreGameDialogType moreGameDialogType);
    static bool CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType);
    void GoToPublisherPage();
    void OpenFacebook();
    void OpenTwitter();

    // Dates, in UTC. Fractions of a second are cut off towards zero.

    using DateTime = std::chrono::system_clock::time_point;
    static constexpr DateTime epochStart{};
    static constexpr std::string_view dateTimeFullStringFormat = "{0}/{1:02}/{2:02} {3:02}:{4:02}:{5:02}.{6:03}";
    static int64_t TotalSecondFormTimeStart();
    static int64_t TotalSecondFormTimeStart(DateTime nowTime, DateTime startTime = epochStart);
    static std::string DateTimeToFullString(DateTime dateTime);

private:
    void OnCreate() override;
    void OnFrame() override { CheckPromotBannerState(specialPromotBannerOptionBanenr); }

    // The start-up chain, in its order.
    void CheckInitAdSDK();
    void InitAdOpenState();
    void InitAdFinish();
    void CheckPermissionFinish() { InitPromotSystem(); }

    void LogInterstitialChoice(bool ignoreMoreGameList) const;
    InterstitialAdsType DetectTargetAdType(InterstitialAdsType sourceAdType) const;
    static void CheckRandomHouseAdType(InterstitialAdsType& targetType, bool isInterstitialHouseAdReadyFlag,
                                       bool isFullScreenInterstitialHouseAdReadyFlag);

    void CheckPromotBannerState(engine::Ref<engine::SceneObject> special);
    /// Whether the house banner gets the ad banner's place. Takes or gives up the special item's lock to match.
    bool ArbitrateBanner(engine::Ref<engine::SceneObject> special);
    /// Sets the house banner's options to match the ad banner's; true when they already did.
    static bool CheckBannerOptions(platform::BannerPosition position, PromotSystem::PromotBannerType size,
                                   PromotSystem::PromotBannerShowOptions& options);
    std::string SpecialItemName() const;

    /// Logs an error when it has none.
    bool HasPublisherInfos() const;

    static inline engine::PerRun<bool> firstInit{[](bool& flag) { flag = true; }};
    static const std::vector<std::string> requirePermissions;
    /// The object whose banner component wants the house banner in place of the ad banner.
    engine::Ref<engine::SceneObject> specialPromotBannerOptionBanenr;
    engine::Ref<SDKComponent> rewardResultMessTarget;

    DESCRIBE(SDKManager, Component, showHouseAdWhileNoInterstitialAds, isNetworkBannerOpen, isNetworkInterstitialOpen,
             publisherInfos, appInfos, specialPromotBannerOptionBanenr, instance, rewardResultMessTarget, firstInit,
             CloseNetworkBannerAllTheTime, OpenNetworkBannerAllTheTime, CloseNetworkInterstitialAllTheTime,
             OpenNetworkInterstitialAllTheTime, FreashSDKComponents, IsRewardAdReady, IsInterstitialAdReady,
             IsBannerAdReady, IsRatemeDisabled, WatchRewardAd, ShowInterstitialAds, ShowGameRatePage, ResetRateme,
             GoToPublisherPage, OpenFacebook, OpenTwitter)
};
