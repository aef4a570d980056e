#pragma once

#include "promotion/promotion.h"

namespace PromotSystem {

/// Cross-promotion as the run's promotion manager serves it: every question goes to the live manager, whose readiness
/// tests start the downloads they need; the more-games list answers for itself.
class LivePromotion : public Promotion {
public:
    void Start() override;
    void Init(std::string_view locationZone, std::string_view language) override;
    const PromotionState& State() const override;
    bool CheckAllowInterstitialAd(InterstitialAdPosition position) override;

    bool IsInterstitialReady() override;
    bool IsFullScreenInterstitialReady() override;
    bool IsBannerReady() override;
    bool IsMoreGamesListReady() override;
    bool IsShowingBanner() override;
    bool IsCoveringScreen() override;

    void ShowInterstitialAds() override;
    void ShowFullScreenInterstitialAds() override;
    void ShowBannerAd() override;
    void HideBannerAd() override;

    void OpenMoreGamesWindow() override;
    void PrepareMoreGamesList() override;
    void ShowMoreGamesList(ListOccasion occasion, Callback onSuccess, Callback onFail) override;

private:
    /// Refreshed from the manager at every State().
    mutable PromotionState state;
};

} // namespace PromotSystem
