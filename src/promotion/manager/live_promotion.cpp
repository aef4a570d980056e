#include "promotion/manager/live_promotion.h"

#include "engine/core/clock.h"
#include "platform/callbacks.h"
#include "promotion/manager/promot_system_managers.h"

namespace PromotSystem {

void LivePromotion::Start() {
    PromotSystemManagers::Instance();
}

void LivePromotion::Init(std::string_view locationZone, std::string_view language) {
    if (PromotSystemManagers* manager = PromotSystemManagers::Instance())
        manager->Init(locationZone, language);
}

const PromotionState& LivePromotion::State() const {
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
    state.game_url = PromotSystemManagers::Text(manager->promotFlag.game_url);
    state.account_url = PromotSystemManagers::Text(manager->promotFlag.account_url);
    state.hasLoadPromotGameList = manager->hasLoadPromotGameList();
    return state;
}

bool LivePromotion::CheckAllowInterstitialAd(InterstitialAdPosition position) {
    const PromotSystemManagers* manager = PromotSystemManagers::Instance();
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
    return manager && (manager->InShowingInterstitalTypePromotItem() || manager->InShowingPromotMoregames());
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
    preparedAt = engine::Clock::UnscaledTime();
}

void LivePromotion::ShowMoreGamesList(ListOccasion occasion, Callback /*onSuccess*/, Callback onFail) {
    if (!onFail)
        return;
    // The list never gets ready, so the splash waits out its time-out and every other occasion fails at once.
    const double waited = engine::Clock::UnscaledTime() - preparedAt;
    if (occasion == ListOccasion::AfterSplash && waited < defaultMaxTimeout)
        platform::CallLater(static_cast<float>(defaultMaxTimeout - waited), std::move(onFail));
    else
        onFail();
}

} // namespace PromotSystem
