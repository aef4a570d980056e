#pragma once

#include "promotion/protocol/promot_types.h"

#include <functional>
#include <memory>

namespace PromotSystem {

/// What the promotion server allows, and what of the house's own advertising is at hand. The defaults hold until the
/// server has answered.
struct PromotionState {
    bool enableCashAd_Banner = true;
    bool enableCashAd_Interstitial = true;
    bool enableCashAd_RewardVideo = true;
    bool enableRewardAdInterstitial = false;
    bool enableMoreGameInterstitial = false;
    bool enablePromot = false;
    /// Empty allows all.
    std::vector<InterstitialAdPosition> allowedPositions;
    /// The store pages of this game and of its maker.
    std::string game_url;
    std::string account_url;

    bool hasLoadPromotGameList = false;

    // What a promotion without media of its own reports; a live one answers through Promotion's tests.

    bool isInterstitialReady = false;
    bool isFullScreenInterstitialReady = false;
    bool isBannerReady = false;
    bool isMoreGamesListReady = false;

    bool isShowingBanner = false;
    /// A house interstitial, the more-games window or the more-games list.
    bool isCoveringScreen = false;

    bool CheckAllowInterstitialAd(InterstitialAdPosition position) const;
};

/// When the more-games list is shown.
enum class ListOccasion {
    /// As an interstitial: now, or not at all.
    RightNow,
    /// The player asked for it.
    Requested,
    /// Once it is ready, unless its time is up or the server allows it not at the splash.
    AfterSplash
};

/// All that the game asks of cross-promotion.
class Promotion {
public:
    using Callback = std::function<void()>;

    /// The run's own: the promotion manager's, unless it has been replaced.
    static Promotion& Get();
    static void Replace(std::unique_ptr<Promotion> promotion);

    virtual ~Promotion() = default;

    PromotBannerShowOptions preBannerShowOptions;

    /// Brings up what serves promotion; the hub does this once, when it is made.
    virtual void Start() {}
    virtual void Init(std::string_view locationZone, std::string_view language) = 0;
    /// The switches as they stand now.
    virtual const PromotionState& State() const = 0;

    // What is at hand. A live promotion tests its media at every call, which starts the downloads they need, so these
    // are asked again rather than kept.

    virtual bool CheckAllowInterstitialAd(InterstitialAdPosition position) {
        return State().CheckAllowInterstitialAd(position);
    }
    virtual bool IsInterstitialReady() { return State().isInterstitialReady; }
    virtual bool IsFullScreenInterstitialReady() { return State().isFullScreenInterstitialReady; }
    virtual bool IsBannerReady() { return State().isBannerReady; }
    virtual bool IsMoreGamesListReady() { return State().isMoreGamesListReady; }
    virtual bool IsShowingBanner() { return State().isShowingBanner; }
    virtual bool IsCoveringScreen() { return State().isCoveringScreen; }

    virtual void ShowInterstitialAds() = 0;
    virtual void ShowFullScreenInterstitialAds() = 0;
    /// With preBannerShowOptions.
    virtual void ShowBannerAd() = 0;
    virtual void HideBannerAd() = 0;

    virtual void OpenMoreGamesWindow() = 0;
    /// The list's time to get ready runs from here.
    virtual void PrepareMoreGamesList() = 0;
    /// Runs one of the two, either of which may be empty: after the list has closed, or when it cannot be shown.
    virtual void ShowMoreGamesList(ListOccasion occasion, Callback onSuccess, Callback onFail) = 0;
};

} // namespace PromotSystem
