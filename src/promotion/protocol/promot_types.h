#pragma once

#include "engine/core/enums.h"

#include <optional>

// The numbers of these enumerations are the promotion server's.
namespace PromotSystem {

/// A value of the wire that may be missing: JSON null, told apart from an empty text or list.
template <class T>
using Nullable = std::optional<T>;

enum class PromotResourceType {
    Icon = 0,
    InterstitialHouseAd = 1,
    RectangleHouseAd = 2,
    FullScreenHouseAd = 3,
    ShortVideo = 4,
    BroadcastImage = 101,
    BroadcastVideo = 102
};
BOOST_DESCRIBE_ENUM(PromotResourceType, Icon, InterstitialHouseAd, RectangleHouseAd, FullScreenHouseAd, ShortVideo,
                    BroadcastImage, BroadcastVideo)

/// The store that links are made for.
enum class PromotPlatformType { Unknown = -1, Android = 0, IOS = 1, Android_TapTap = 2 };
BOOST_DESCRIBE_ENUM(PromotPlatformType, Unknown, Android, IOS, Android_TapTap)

/// The places in the game that ask for an interstitial.
enum class InterstitialAdPosition { SplashScreen = 1, GamePlay, GamePause, GameComplete, GameFail, ExitDialog };
BOOST_DESCRIBE_ENUM(InterstitialAdPosition, SplashScreen, GamePlay, GamePause, GameComplete, GameFail, ExitDialog)

enum class PromotBroadcastType { None = 0, TextOnly = 1, MediaOnly = 2, TextAndMedia = 4 };
BOOST_DESCRIBE_ENUM(PromotBroadcastType, None, TextOnly, MediaOnly, TextAndMedia)

enum class PromotBannerPosition { Top, Botton };
BOOST_DESCRIBE_ENUM(PromotBannerPosition, Top, Botton)

enum class PromotBannerType { SmartBanner, Banner };
BOOST_DESCRIBE_ENUM(PromotBannerType, SmartBanner, Banner)

/// Where the house banner goes, and how large it is.
struct PromotBannerShowOptions {
    PromotBannerPosition Position = PromotBannerPosition::Top;
    PromotBannerType Size = PromotBannerType::Banner;

    bool operator==(const PromotBannerShowOptions&) const = default;
};

} // namespace PromotSystem
