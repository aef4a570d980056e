/*
 * Decides between the ad banner and the house banner. CheckPromotBannerState runs on every frame:
 * ArbitrateBanner says whether the house banner gets the place, and it is then shown, moved or
 * hidden to match. A component that wants the house banner registers its object as the special
 * item, whose lock holds the ad banner back. The network switch gates loading and showing, but not
 * hiding or destroying.
 */
#include "promotion/promotion.h"
#include "services/ads/ad_manager.h"
#include "services/hub/sdk_banner_ad_component.h"
#include "services/hub/sdk_manager.h"

using namespace engine;
using namespace PromotSystem;

bool SDKManager::IsBannerAdReady() const {
    return CheckIfEnableCashAd_Banner() && AdManager::IsBannerAdReady();
}

bool SDKManager::IsBannerAdReady(BannerShowOptions options) const {
    return CheckIfEnableCashAd_Banner() && AdManager::IsBannerAdReady(options);
}

void SDKManager::LoadBannerAd(BannerShowOptions options, bool hide) {
    LogInfo("LoadBannerAd : {} --> Hide : {} --> Time :{}", ToText(isNetworkBannerOpen), ToText(hide), RealTimeText());
    if (const Ref<AdManager> ads = AdManager::Instance(); ads && isNetworkBannerOpen)
        ads->LoadBanner(options, hide);
}

void SDKManager::ShowBannerAd(BannerShowOptions options) {
    LogInfo("ShowBanner : {}--> Time :{}", ToText(isNetworkBannerOpen), RealTimeText());
    if (isNetworkBannerOpen)
        AdManager::Instance()->ShowBannerAd(options);
}

void SDKManager::HideBannerAd() {
    LogInfo("HideBannerAd : --> Time :{}", RealTimeText());
    // Works with the switch off too, as SDKBannerAdComponent::FreashData closes the banner in just
    // that case.
    if (const Ref<AdManager> ads = AdManager::Instance())
        ads->HideBannerAd();
}

void SDKManager::DestroyBannerAd() {
    LogInfo("DestroyBannerAd : --> Time :{}", RealTimeText());
    if (const Ref<AdManager> ads = AdManager::Instance())
        ads->DestroyBannerAd();
}

void SDKManager::LockBanner(Ref<SceneObject> item) {
    AdManager::LockBanner(item);
    // The house banner goes as well; for a special item, CheckPromotBannerState can bring it back.
    Promotion::Get().HideBannerAd();
}

void SDKManager::UnLockBanner(Ref<SceneObject> item) {
    AdManager::UnLockBanner(item);
}

void SDKManager::AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent& target) {
    LogInfo("AddSpecialPromotBannerOption :{} --> Pre Special :{} --> Time :{}", ToText(target.promotBannerOption),
            SpecialItemName(), RealTimeText());
    if (target.promotBannerOption == SDKBannerAdComponent::PromotBannerOption::None)
        return;

    // The new lock comes first, so that the ad banner does not show in between.
    const Ref<SceneObject> previous = std::exchange(specialPromotBannerOptionBanenr, &target.Object());
    LockBanner(specialPromotBannerOptionBanenr);
    if (previous && previous != specialPromotBannerOptionBanenr)
        UnLockBanner(previous);
}

void SDKManager::RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent& target) {
    LogInfo("RemoveSpecialPromotBannerOption {} --> Pre Special{} --> Time {}", ToText(target.promotBannerOption),
            SpecialItemName(), RealTimeText());
    // Another component may have registered since, and its lock must stay.
    if (specialPromotBannerOptionBanenr.Get() == &target.Object())
        UnLockBanner(std::exchange(specialPromotBannerOptionBanenr, nullptr));
}

std::string SDKManager::SpecialItemName() const {
    return specialPromotBannerOptionBanenr ? specialPromotBannerOptionBanenr->name : " null";
}

void SDKManager::CheckPromotBannerState(Ref<SceneObject> special) {
    Promotion& promotion = Promotion::Get();
    if (!ArbitrateBanner(special)) {
        if (promotion.IsShowingBanner())
            promotion.HideBannerAd();
        return;
    }

    // Called before the test below, because it also writes the house banner's options, which must
    // be set before ShowBannerAd.
    const bool inPlace =
        CheckBannerOptions(AdManager::preBannerPosition(), AdManager::preBannerSize(), promotion.preBannerShowOptions);
    if (!(inPlace && promotion.IsShowingBanner()) && promotion.IsBannerReady())
        promotion.ShowBannerAd();
}

bool SDKManager::ArbitrateBanner(Ref<SceneObject> special) {
    if (!isNetworkBannerOpen || !AdManager::IsWantShowShowBanner())
        return false;
    // While an ad banner is still loading, the house banner fills in, with no lock needed.
    if (AdManager::IsWaitingLoadingBanner())
        return true;
    if (!special)
        return false;

    // The house banner has nothing to show, so the lock is given up and the ad banner may come
    // through; a later frame can take the lock back once the house banner is ready.
    if (!Promotion::Get().IsBannerReady() && CheckIfEnableCashAd_Banner()) {
        UnLockBanner(special);
        return false;
    }
    // A lock that is already held, by this item or another, is enough to hold the ad banner back.
    if (!AdManager::HasLockByItems())
        LockBanner(special);
    return AdManager::IsWaitingBySpecialItem(special);
}

bool SDKManager::CheckBannerOptions(platform::BannerPosition position, PromotBannerType size,
                                    PromotBannerShowOptions& options) {
    const bool atBottom = position == platform::BannerPosition::BottomCenter;
    const PromotBannerShowOptions wanted{atBottom ? PromotBannerPosition::Botton : PromotBannerPosition::Top, size};
    // With Top stored and the ad at the bottom, Botton is stored and the result is false; the next
    // call with the same position and size gives true.
    return std::exchange(options, wanted) == wanted;
}
