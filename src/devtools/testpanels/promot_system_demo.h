#pragma once

#include "engine/scene/scene.h"

class DropDownItem;
class SDKBannerAdComponent;

namespace engine {
class InputField;
class Toggle;
} // namespace engine

namespace PromotSystem {

class PromotSystemManagers;

/// A test panel for the promotion client: the platform and bundle it asks for, its banner, its house interstitial,
/// the more-games list with and without its wait, and a mail to the publisher.
class PromotSystemDemo : public engine::Component {
public:
    engine::Ref<engine::InputField> startHead;
    engine::Ref<engine::InputField> targetEmail;
    engine::Ref<DropDownItem> bundleDrowDown;
    engine::Ref<engine::InputField> bundleInput;
    engine::Ref<DropDownItem> platform;
    engine::Ref<PromotSystemManagers> manager;
    engine::Ref<DropDownItem> bannerType;
    engine::Ref<DropDownItem> bannerPosition;
    engine::Ref<SDKBannerAdComponent> bannerAdItem;
    engine::Ref<engine::Toggle> CullInstallFlagToggle;

    static constexpr float initDelay = 1; // unscaled seconds

    void InitItems();
    void ChangePlatform(engine::Ref<DropDownItem> list);
    void Init();
    void AddBundle();
    /// Bound from code by InitItems: an overloaded operation has no description, and content never needs one here.
    void ChangeBundle(engine::Ref<DropDownItem> list);
    void ChangeBundle(std::string_view bundle);
    void ChangeBannerType(engine::Ref<DropDownItem> list);
    void ChangeBannerPosition(engine::Ref<DropDownItem> list);
    void HideBannerAd();
    void ShowBannerAd();
    /// Opens only a mail address.
    void SendEmail();
    void ShowInterstitialAds();
    void MoreGamesList_InitWithCheckTimeout();
    void MoreGameList_ShowWithDelay();
    void MoreGameList_ShowAndCheck(bool forceTimeOut);
    void ShowTip(std::string_view text);

private:
    void OnFirstFrame() override;
    /// Logs an error and gives false without a manager.
    bool HasManager(std::string_view operation) const;
    void ReloadBanner();

    DESCRIBE(PromotSystemDemo, Component, startHead, targetEmail, bundleDrowDown, bundleInput, platform, manager,
             bannerType, bannerPosition, bannerAdItem, CullInstallFlagToggle, InitItems, ChangePlatform, Init,
             AddBundle, ChangeBannerType, ChangeBannerPosition, HideBannerAd, ShowBannerAd, SendEmail,
             ShowInterstitialAds, MoreGamesList_InitWithCheckTimeout, MoreGameList_ShowWithDelay,
             MoreGameList_ShowAndCheck, ShowTip)
};

} // namespace PromotSystem
