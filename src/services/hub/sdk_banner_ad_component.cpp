/*
 * Loads or shows the one banner through the hub and gives it up on closing. LoadBannerAd also
 * registers the component with the hub, which locks the ad banner for it if it wants the house
 * banner; CloseBanner undoes that. OnFrame makes the switch when the server turns ad banners off
 * in mid-screen.
 */
#include "services/hub/sdk_banner_ad_component.h"

#include "services/hub/sdk_manager.h"

using namespace engine;

bool SDKBannerAdComponent::isBannerAdReadyFlag() const {
    return SDKManager::Instance()->IsBannerAdReady(ShowOption);
}

bool SDKBannerAdComponent::MustTurnToPromotBanner() const {
    return promotBannerOption == PromotBannerOption::None && !SDKManager::Instance()->CheckIfEnableCashAd_Banner();
}

void SDKBannerAdComponent::LoadBannerAd() {
    if (MustTurnToPromotBanner())
        promotBannerOption = PromotBannerOption::ForcePromotBanner;

    SDKManager& hub = *SDKManager::Instance();
    // The first load of a run always goes to LoadBannerAd; later ones merely show a banner that is
    // ready.
    if (std::exchange(*hasInitNetwork, true) && isBannerAdReadyFlag())
        hub.ShowBannerAd(ShowOption);
    else
        hub.LoadBannerAd(ShowOption, false);
    hub.AddSpecialPromotBannerOptionComponent(*this);
}

void SDKBannerAdComponent::CloseBanner() {
    // The plain instance is read, as Instance() could make a hub just to close a banner.
    if (!SDKManager::instance)
        return;

    SDKManager& hub = *SDKManager::instance;
    if (destroyToClose) {
        hub.DestroyBannerAd();
        hub.LoadBannerAd(ShowOption, true);
    } else {
        hub.HideBannerAd();
    }
    hub.RemoveSpecialPromotBannerOptionComponent(*this);
}

void SDKBannerAdComponent::FreashData() {
    if (SDKManager::Instance()->isNetworkBannerOpen)
        LoadBannerAd();
    else
        CloseBanner();
}

void SDKBannerAdComponent::OnFrame() {
    // Happens once: LoadBannerAd sets ForcePromotBanner, which makes the test false from then on.
    if (MustTurnToPromotBanner()) {
        CloseBanner();
        LoadBannerAd();
    }
}

void BannerToggler::LockBanner(Ref<SceneObject> item) {
    SDKManager::LockBanner(item);
}

void BannerToggler::UnLockBanner(Ref<SceneObject> item) {
    SDKManager::UnLockBanner(item);
}

void BannerToggler::OnEnable() {
    if (autoLockBanner)
        LockBanner();
}

void BannerToggler::OnDisable() {
    if (autoUnLockBanner)
        UnLockBanner();
}
