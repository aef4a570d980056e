/*
 * Forwards the game's promotion calls to the single manager, and those about the more-games list
 * to that list. The manager is fetched anew for each call and may be null; then showing and hiding
 * do nothing, readiness is false and interstitial ads are allowed. State() gathers the manager's
 * switches into one member that callers read by reference.
 */
#include "promotion/manager/live_promotion.h"

#include "promotion/manager/promot_system_managers.h"
#include "promotion/screens/promot_more_games_list.h"

namespace PromotSystem {

void LivePromotion::Start() {
    // Called for its effect alone: the first call finds the manager or makes it.
    PromotSystemManagers::Instance();
}

void LivePromotion::Init(std::string_view locationZone, std::string_view language) {
    if (PromotSystemManagers* manager = PromotSystemManagers::Instance())
        manager->Init(locationZone, language);
}

const PromotionState& LivePromotion::State() const {
    // Starting from the defaults keeps old answers from surviving when there is no manager. The
    // returned reference is to this member, so the next call overwrites what an earlier caller
    // still holds.
    state = {};
    const PromotSystemManagers* manager = PromotSystemManagers::Instance();
    if (!manager)
        return state;

    state.enableCashAd_Banner = manager->enableCashAd_Banner();
    state.enableCashAd_Interstitial = manager->enableCashAd_Interstitial();
    state.enableCashAd_RewardVideo = manager->enableCashAd_RewardVideo();
    state.enableRewardAdInterstitial = manager->enableRewardAdInterstitial();
    state.enableMoreGameInterstitial = manager->enableMoreGameInterstitial();
    state.enablePromot = manager->enablePromot();
    // A missing address becomes an empty text.
    state.game_url = PromotSystemManagers::Text(manager->promotFlag.game_url);
    state.account_url = PromotSystemManagers::Text(manager->promotFlag.account_url);
    state.hasLoadPromotGameList = manager->hasLoadPromotGameList();
    return state;
}

bool LivePromotion::CheckAllowInterstitialAd(InterstitialAdPosition position) {
    const PromotSystemManagers* manager = PromotSystemManagers::Instance();
    // Without a manager nothing forbids the ad, so the answer is true, the opposite of the
    // readiness questions below.
    return !manager || manager->CheckAllowInterstitialAd(position);
}

bool LivePromotion::IsInterstitialReady() {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    return manager && manager->IsPromotInterstitialReady();
}

bool LivePromotion::IsFullScreenInterstitialReady() {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    return manager && manager->IsPromotFullScreenInterstitialReady();
}

bool LivePromotion::IsBannerReady() {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    return manager && manager->IsPromotBannerReady();
}

bool LivePromotion::IsShowingBanner() {
    return PromotSystemManagers::Instance() && PromotSystemManagers::IsInShowingBanner();
}

bool LivePromotion::IsCoveringScreen() {
    const PromotSystemManagers* manager = PromotSystemManagers::Instance();
    // The list is read from its stored reference and may be null, while the manager comes through
    // Instance(), which may make one.
    const PromotMoreGamesList* list = PromotMoreGamesList::_instance.Get();
    return (list && list->InShowingPromotMoregameList()) ||
           (manager && (manager->InShowingInterstitalTypePromotItem() || manager->InShowingPromotMoregames()));
}

void LivePromotion::ShowInterstitialAds() {
    if (PromotSystemManagers* manager = PromotSystemManagers::Instance())
        manager->ShowInterstitialAds();
}

void LivePromotion::ShowFullScreenInterstitialAds() {
    if (PromotSystemManagers* manager = PromotSystemManagers::Instance())
        manager->ShowFullScreenInterstitialAds();
}

void LivePromotion::ShowBannerAd() {
    if (PromotSystemManagers* manager = PromotSystemManagers::Instance()) {
        // The options are copied over before each showing, because a re-initialisation of the
        // manager resets its own copy.
        PromotSystemManagers::preBannerShowOptions() = preBannerShowOptions;
        manager->ShowBannerAd();
    }
}

void LivePromotion::HideBannerAd() {
    if (PromotSystemManagers* manager = PromotSystemManagers::Instance())
        manager->HideBannerAd();
}

void LivePromotion::OpenMoreGamesWindow() {
    if (PromotSystemManagers* manager = PromotSystemManagers::Instance())
        manager->OpenPromotMoreGames(false);
}

void LivePromotion::PrepareMoreGamesList() {
    if (PromotMoreGamesList* list = PromotMoreGamesList::Instance())
        list->InitWithCheckTimeout();
}

void LivePromotion::ShowMoreGamesList(ListOccasion occasion, Callback onSuccess, Callback onFail) {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    if (!list) {
        // Without a list the failure is reported at once, before this call returns; an empty
        // callback is skipped.
        if (onFail)
            onFail();
        return;
    }
    // Just one case runs, so each callback is moved from only once.
    switch (occasion) {
    case ListOccasion::RightNow:
        list->ShowAndCheckRightNow(std::move(onSuccess), std::move(onFail), false);
        break;
    case ListOccasion::Requested:
        list->ShowAndCheck(std::move(onSuccess), std::move(onFail), false, false, false);
        break;
    case ListOccasion::AfterSplash:
        list->ShowAndCheckAfterTimeout(std::move(onSuccess), std::move(onFail), true, true);
        break;
    }
}

bool LivePromotion::IsMoreGamesListReady() {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    return list && list->readyToShow();
}

} // namespace PromotSystem
