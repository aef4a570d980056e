#pragma once

#include "engine/core/enums.h"

#include <functional>
#include <string>

namespace platform {

/// The kinds of ad that the network serves.
enum class AdKind { Interstitial, Rewarded, RewardedInterstitial, Banner };
BOOST_DESCRIBE_ENUM(AdKind, Interstitial, Rewarded, RewardedInterstitial, Banner)

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
BOOST_DESCRIBE_ENUM(BannerPosition, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft,
                    BottomCenter, BottomRight)

/// A place for ads of one kind, as the game's account with the network names it.
struct AdUnit {
    AdKind kind = AdKind::Interstitial;
    std::string id;
};

/// What the network tells of an ad.
struct AdReport {
    enum class What { Loaded, LoadFailed, DisplayFailed, Displayed, Clicked, Hidden, Rewarded };

    What what = What::Loaded;
    AdUnit unit;
    /// About the ad or the error, for the log.
    std::string details;
};

/// Where paid ads come from. No operation calls back before it has returned.
class AdNetwork {
public:
    using Listener = std::function<void(const AdReport&)>;

    virtual ~AdNetwork() = default;

    virtual void Start(std::string_view accountKey, std::function<void()> onStarted) = 0;
    virtual bool HasStarted() const = 0;
    /// A kind has one listener.
    virtual void Listen(AdKind kind, Listener listener) = 0;
    virtual void ShowDebugger() = 0;

    // Full-screen ads.
    virtual void Load(const AdUnit& unit) = 0;
    virtual bool IsLoaded(const AdUnit& unit) const = 0;
    virtual void Show(const AdUnit& unit) = 0;
    virtual bool IsCoveringScreen() const = 0;

    // The banner. A new one begins to load, and is hidden.
    virtual void CreateBanner(const AdUnit& unit, BannerPosition position) = 0;
    virtual void DestroyBanner(const AdUnit& unit) = 0;
    virtual void SetBannerVisible(const AdUnit& unit, bool visible) = 0;
    virtual void SetBannerRefresh(const AdUnit& unit, bool refreshes) = 0;
};

/// The run's ad network.
AdNetwork& Ads();

} // namespace platform
