#pragma once

#include "promotion/promotion.h"

namespace PromotSystem {

/// Cross-promotion as the run's promotion manager serves it: every question goes to the live manager, whose readiness
/// tests start the downloads they need. Until the more-games list comes with its screens, it is a list that never
/// gets ready.
class LivePromotion : public Promotion {
public:
    /// How long the splash waits for the more-games list after it has asked for it; seconds of unscaled time.
    static constexpr float defaultMaxTimeout = 3;

    void Start() override;
    void Init(std::string_view locationZone, std::string_view language) override;
    const PromotionState& State() const override;
    bool CheckAllowInterstitialAd(InterstitialAdPosition position) override;

    bool IsInterstitialReady() override;
    bool IsFullScreenInterstitialReady() override;
    bool IsBannerReady() override;
    bool IsMoreGamesListReady() override { return false; }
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
    /// Unscaled seconds when the splash asked the list to get ready.
    double preparedAt = 0;
};

} // namespace PromotSystem
