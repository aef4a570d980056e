#pragma once

#include "services/ads/banner_show_options.h"
#include "services/hub/sdk_component.h"

/// Shows the banner from its first frame until it is disabled. There is one banner, so put at most one on a screen.
class SDKBannerAdComponent : public SDKComponent {
public:
    enum class PromotBannerOption { None, ForcePromotBanner };
    BOOST_DESCRIBE_NESTED_ENUM(PromotBannerOption, None, ForcePromotBanner)

    /// Closing makes a new, hidden banner for the next screen.
    bool destroyToClose = false;
    PromotBannerOption promotBannerOption = PromotBannerOption::None;
    BannerShowOptions ShowOption;

    bool isBannerAdReadyFlag() const;
    void LoadBannerAd();
    void CloseBanner();
    void FreashData() override;

protected:
    void OnFirstFrame() override { LoadBannerAd(); }
    void OnFrame() override;
    void OnDisable() override { CloseBanner(); }

private:
    /// The server has switched ad banners off, and this component has not followed yet.
    bool MustTurnToPromotBanner() const;

    static inline engine::PerRun<bool> hasInitNetwork;

    DESCRIBE(SDKBannerAdComponent, SDKComponent, destroyToClose, promotBannerOption, ShowOption, hasInitNetwork,
             isBannerAdReadyFlag, LoadBannerAd, CloseBanner)
};

/// Hides the banner while a panel is open.
class BannerToggler : public engine::Component {
public:
    bool autoLockBanner = false;
    bool autoUnLockBanner = false;

    void LockBanner() { LockBanner(&Object()); }
    void UnLockBanner() { UnLockBanner(&Object()); }
    void LockBanner(engine::Ref<engine::SceneObject> item);
    void UnLockBanner(engine::Ref<engine::SceneObject> item);

private:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(BannerToggler, Component, autoLockBanner, autoUnLockBanner, LockBanner, UnLockBanner)
};
