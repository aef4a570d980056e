/*
 * Decides when the banner is seen, from three pieces of state: whether it is wanted, whether the
 * network has reported it loaded, and which items hold a lock. ShowBannerAd records the wish and
 * recreates the banner when the one at hand does not serve; the network's report later sets the
 * loaded flag. A lock hides the banner but leaves the wish alone, so the banner can come back when
 * the last lock goes.
 */
#include "services/ads/ad_manager.h"

#include <algorithm>

using namespace engine;
using namespace platform;

bool AdManager::IsBannerAdReady() {
    return IsBannerAdReady(*preBannerShowOptions);
}

// A load counts only for the options the banner was created with. After a TopCenter banner has
// loaded, asking about another position gives false, and ShowBannerAd then makes a new one.
bool AdManager::IsBannerAdReady(BannerShowOptions targetShowOptions) {
    return HasStartedSDK() && targetShowOptions == *preBannerShowOptions && *bannerLoaded;
}

bool AdManager::IsWaitingLoadingBanner() {
    // The locks are tested first, so that the hub's look in every frame notices a holder that has gone.
    return *isBannerWantShowNow && !HasLockByItems() && !IsBannerAdReady();
}

bool AdManager::IsInShowingBanner() {
    return *isBannerWantShowNow && !HasLockByItems() && IsBannerAdReady();
}

bool AdManager::IsWaitingBySpecialItem(Ref<SceneObject> item) {
    return *isBannerWantShowNow && _instance && _instance->CheckIsOnlyLockBySpecialItem(item);
}

bool AdManager::HasLockByItems() {
    return _instance && _instance->CheckIsLockBanner();
}

bool AdManager::CheckIsLockBanner() {
    ClearNullLockBannerItems();
    return !lockBannerItems.empty();
}

// Holders that are gone are dropped first, or one of them could make the size 2 and hide that this
// item is the only lock left.
bool AdManager::CheckIsOnlyLockBySpecialItem(Ref<SceneObject> item) {
    ClearNullLockBannerItems();
    return lockBannerItems.size() == 1 && lockBannerItems.front() == item;
}

// Shows the banner only on the step from locked to unlocked, so calls with an empty list send
// nothing. This serves holders that went away without UnLockBanner. The lock queries come through
// here, so a mere question can make the banner visible.
void AdManager::ClearNullLockBannerItems() {
    const bool wasLocked = !lockBannerItems.empty();
    DropDead(lockBannerItems);
    if (wasLocked && lockBannerItems.empty() && *isBannerWantShowNow)
        MediationShowBanner();
}

void AdManager::LockBanner(Ref<SceneObject> item) {
    const Ref<AdManager> ads = Instance();
    // A second lock by the same item is ignored, so one UnLockBanner releases it.
    if (!ads || std::ranges::count(ads->lockBannerItems, item) > 0)
        return;

    ads->MediationHideBanner();
    ads->lockBannerItems.push_back(item);
}

void AdManager::UnLockBanner(Ref<SceneObject> item) {
    // An item that held no lock erases nothing, so a stray or repeated unlock does not touch the
    // banner.
    if (!_instance || std::erase(_instance->lockBannerItems, item) == 0)
        return;

    // ShowBannerAd, not just MediationShowBanner, so that a banner whose load failed in the
    // meantime is created again.
    if (!HasLockByItems() && *isBannerWantShowNow)
        _instance->ShowBannerAd();
}

std::string AdManager::GetOptionsInfo(BannerShowOptions options) {
    return ToText(options.Position) + "," + ToText(options.Size);
}

void AdManager::ShowBannerAd() {
    ShowBannerAd(*preBannerShowOptions);
}

void AdManager::ShowBannerAd(BannerShowOptions options) {
    if (!inited_AdSDK)
        return;

    *isBannerWantShowNow = true;
    preBannerShowOptionsInfos = GetOptionsInfo(options);
    AppendLog("Show Banner Ad:" + preBannerShowOptionsInfos);
    // Other options, a failed load and a load still under way all count as not ready, and each
    // starts a new banner.
    if (!IsBannerAdReady(options))
        RecreateBanner(options);
    if (!CheckIsLockBanner())
        MediationShowBanner();
}

// The log line comes first because it needs the old flag and options. The flag is cleared so that
// the new banner is not taken for loaded on the strength of the old one's report.
void AdManager::RecreateBanner(BannerShowOptions options) {
    AppendLog("DestroyBannerAd To Reload:Banner Loaded {0} --> PreOption :{1} --> now Option {2}",
              ToText(*bannerLoaded), GetOptionsInfo(*preBannerShowOptions), GetOptionsInfo(options));
    *bannerLoaded = false;
    Ads().DestroyBanner(UnitOf(AdKind::Banner));
    *preBannerShowOptions = options;
    Ads().CreateBanner(UnitOf(AdKind::Banner), options.Position);
}

// Showing is what creates the banner. Hiding afterwards takes back the wish and the visibility but
// leaves the banner in being.
void AdManager::LoadBanner(BannerShowOptions options, bool hide) {
    ShowBannerAd(options);
    if (hide)
        HideBannerAd();
}

void AdManager::HideBannerAd() {
    if (!inited_AdSDK)
        return;

    *isBannerWantShowNow = false;
    AppendLog("HideBannerAd:");
    MediationHideBanner();
}

// The options stay, so a later ShowBannerAd without arguments creates the banner in the same
// place.
void AdManager::DestroyBannerAd() {
    if (!inited_AdSDK)
        return;

    AppendLog("DestroyBannerAd:");
    *isBannerWantShowNow = false;
    *bannerLoaded = false;
    Ads().DestroyBanner(UnitOf(AdKind::Banner));
}

void AdManager::FetchBannerAd() {
    if (!inited_AdSDK)
        return;

    AppendLog("Fetch FetchBannerAd");
    // The hide argument is worked out before ShowBannerAd sets the wish: a banner not wanted until
    // now gives true and ends hidden.
    if (!IsBannerAdReady())
        LoadBanner(*preBannerShowOptions, !*isBannerWantShowNow);
}

// Visibility and refresh change together, so a hidden banner is not left refreshing.
void AdManager::SetBannerRunning(bool runs) {
    if (!inited_AdSDK)
        return;

    Ads().SetBannerVisible(UnitOf(AdKind::Banner), runs);
    Ads().SetBannerRefresh(UnitOf(AdKind::Banner), runs);
}

void AdManager::InitializeBannerAds() {
    Listen(AdKind::Banner, &AdManager::OnBannerReport);
}

void AdManager::OnBannerReport(const AdReport& report) {
    if (report.what == AdReport::What::Loaded) {
        *bannerLoaded = true;
        // A banner may finish loading while a lock is held, so it is hidden again here.
        if (CheckIsLockBanner())
            MediationHideBanner();
        AppendLog("Banner ad:({0}) loaded. option:({1})", report.unit.id, preBannerShowOptionsInfos);
    } else if (report.what == AdReport::What::LoadFailed) {
        *bannerLoaded = false;
        AppendLog("Banner ad:({0}) failed to load with error :\n{1}", report.unit.id, report.details);
    } else if (report.what == AdReport::What::Clicked) {
        AppendLog("Banner ad:({0}) clicked. adInfo:\n{1}", report.unit.id, report.details);
    }
}
