/*
 * Picks the ad for a break in play and sends it to the ad manager or to the house promotion. A
 * request enters with a position, must be allowed by the promotion, and then takes the first
 * source that is ready: reward ad, network interstitial, more-games list, house interstitial.
 * ShowInterstitialAds is the last gate before anything is shown: it stops when network
 * interstitials are closed and can swap the type for one that is ready. A house type may also be
 * swapped for the other house kind by a random draw.
 */
#include "promotion/promotion.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_event.h"
#include "services/hub/sdk_manager.h"

using namespace engine;
using namespace PromotSystem;
using enum SDKManager::InterstitialAdsType;

namespace {

/// Of a hundred draws, so many prefer the other house kind.
constexpr int drawsForOtherHouseKind = 51;

} // namespace

// A loaded network ad counts as ready only while its switch is on, so turning the switch off lets
// the choice fall through to the sources below it.
bool SDKManager::IsInterstitialAdReady() const {
    return CheckIfEnableCashAd_Interstitial() && AdManager::IsInterstitialAdReady();
}

bool SDKManager::IsInterstitialHouseAdReady() const {
    return Promotion::Get().IsInterstitialReady();
}

bool SDKManager::IsFullScreenInterstitialHouseAdReady() const {
    return Promotion::Get().IsFullScreenInterstitialReady();
}

// The position serves twice: the promotion decides by it whether an ad is allowed, and its text
// becomes the analytics name. When it is refused, nothing is logged or shown.
void SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition adPosition, bool ignoreMoreGameList) {
    if (Promotion::Get().CheckAllowInterstitialAd(adPosition))
        ShowInterstitialAdWithoutAdPosition(ignoreMoreGameList, ToText(adPosition));
}

// Runs at most one branch, so the order of the conditions is the priority of the sources. It works
// on Instance(), which must exist by now.
void SDKManager::ShowInterstitialAdWithoutAdPosition(bool ignoreMoreGameList, std::string_view menuAnalyticsName) {
    SDKManager& hub = *Instance();
    hub.LogInterstitialChoice(ignoreMoreGameList);
    // Both states are read once, so the branch condition and the random draw below judge by the
    // same values.
    const bool hasHouse = hub.IsInterstitialHouseAdReady();
    const bool hasFullScreenHouse = hub.IsFullScreenInterstitialHouseAdReady();

    if (hub.isNetworkInterstitialOpen && hub.CheckIfEnableRewardAdInterstitial() && hub.IsRewardAdReady()) {
        hub.WatchRewardAd(nullptr);
    } else if (hub.IsInterstitialAdReady()) {
        AnalyticsEvent::LogEventCount(menuAnalyticsName, "interstitial popup times {0}");
        // The type is settled here, so false keeps ShowInterstitialAds from choosing again unless
        // the network source is switched off.
        hub.ShowInterstitialAds(InterstitialAd, false);
    } else if (!ignoreMoreGameList && hub.CheckIfEnableMoregameInterstitial() && hub.isNetworkInterstitialOpen &&
               Promotion::Get().IsMoreGamesListReady()) {
        AnalyticsEvent::LogEventCount(menuAnalyticsName, "house-ad page popup times {0}");
        Promotion::Get().ShowMoreGamesList(ListOccasion::RightNow, {}, {});
    } else if (hasHouse || hasFullScreenHouse) {
        AnalyticsEvent::LogEventCount(menuAnalyticsName, "house interstitial popup times {0}");
        // Starting from the plain kind is fine even if only the full-screen one is ready: the
        // check then finds no ad of its own kind and always switches.
        InterstitialAdsType type = InterstitialHouseAd;
        CheckRandomHouseAdType(type, hasHouse, hasFullScreenHouse);
        // The draw has been made already. Passing true would send the type through
        // DetectTargetAdType, which draws a second time.
        hub.ShowInterstitialAds(type, false);
    }
}

void SDKManager::LogInterstitialChoice(bool ignoreMoreGameList) const {
    LogInfo("ShowInterstitialAdByCheckAllAdTypes:"
            "\n    isNetworkInterstitialOpen:({})"
            "\n    CheckIfEnableRewardAdInterstitial:({}), IsRewardAdReady:({})"
            "\n    IsInterstitialAdReady:({}), CheckIfEnableCashAd_Interstitial:({})"
            "\n    ignoreMoreGameList:({}), CheckIfEnableMoregameInterstitial:({})"
            "\n    IsInterstitialHouseAdReady:({}), IsFullScreenInterstitialHouseAdReady:({})"
            "\n    ->Time:({})",
            ToText(isNetworkInterstitialOpen), ToText(CheckIfEnableRewardAdInterstitial()), ToText(IsRewardAdReady()),
            ToText(IsInterstitialAdReady()), ToText(CheckIfEnableCashAd_Interstitial()), ToText(ignoreMoreGameList),
            ToText(CheckIfEnableMoregameInterstitial()), ToText(IsInterstitialHouseAdReady()),
            ToText(IsFullScreenInterstitialHouseAdReady()), RealTimeText());
}

// Lets the hub's own setting decide whether a type that is not ready may be replaced.
void SDKManager::ShowInterstitialAds(InterstitialAdsType adType) {
    ShowInterstitialAds(adType, showHouseAdWhileNoInterstitialAds);
}

void SDKManager::ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType) {
    LogInfo("ShowInterstitialAds : {} --> ad type :{}, interstital Ad State: {}, autoDetectAdStateAndChangeType:{}, "
            "--> Time : {}",
            ToText(isNetworkInterstitialOpen), ToText(adType), ToText(IsInterstitialAdReady()),
            ToText(autoDetectAdStateAndChangeType), RealTimeText());
    // This flag stops house ads here as well as network ones.
    if (!isNetworkInterstitialOpen)
        return;

    // The network type hangs on its own switch, while both house kinds share enablePromot.
    const auto isSourceOn = [this](InterstitialAdsType type) {
        return type == InterstitialAd ? CheckIfEnableCashAd_Interstitial() : Promotion::Get().State().enablePromot;
    };
    // A type whose source is off is replaced even when the caller asked for no detection. For
    // example, InterstitialAd with its switch off becomes a house type if one is ready.
    if (autoDetectAdStateAndChangeType || !isSourceOn(adType))
        adType = DetectTargetAdType(adType);
    // Detection can return a type that is still off: with nothing ready it gives back the type it
    // was given.
    if (!isSourceOn(adType))
        return;

    if (adType == InterstitialAd)
        AdManager::Instance()->ShowInterstitialAds();
    else if (adType == InterstitialHouseAd)
        Promotion::Get().ShowInterstitialAds();
    else if (adType == FullScreenInterstitialHouseAd)
        Promotion::Get().ShowFullScreenInterstitialAds();
}

// Keeps the source type if it is ready, else takes a house ad, plain before full-screen, and the
// network ad last. With nothing ready the source type comes back unchanged.
SDKManager::InterstitialAdsType SDKManager::DetectTargetAdType(InterstitialAdsType sourceAdType) const {
    const bool hasNetwork = IsInterstitialAdReady();
    const bool hasHouse = IsInterstitialHouseAdReady();
    const bool hasFullScreenHouse = IsFullScreenInterstitialHouseAdReady();
    const bool hasSource = sourceAdType == InterstitialAd        ? hasNetwork
                           : sourceAdType == InterstitialHouseAd ? hasHouse
                                                                 : hasFullScreenHouse;

    InterstitialAdsType target = sourceAdType;
    if (!hasSource && (hasHouse || hasFullScreenHouse))
        target = hasHouse ? InterstitialHouseAd : FullScreenInterstitialHouseAd;
    else if (!hasSource && hasNetwork)
        target = InterstitialAd;
    // Applies to a house type that was ready too, so a request for the plain kind can return the
    // full-screen one when both are ready. A network target passes through untouched.
    CheckRandomHouseAdType(target, hasHouse, hasFullScreenHouse);

    LogInfo("DetectTargetAdType: Ad State {}, {}, {}, SourceType{}, TargetType {} -- -> Time : {}", ToText(hasNetwork),
            ToText(hasHouse), ToText(hasFullScreenHouse), ToText(sourceAdType), ToText(target), RealTimeText());
    return target;
}

void SDKManager::CheckRandomHouseAdType(InterstitialAdsType& targetType, bool isInterstitialHouseAdReadyFlag,
                                        bool isFullScreenInterstitialHouseAdReadyFlag) {
    if (targetType != InterstitialHouseAd && targetType != FullScreenInterstitialHouseAd)
        return;

    // Naming the two kinds "own" and "other" lets one condition below serve both directions.
    const bool isPlain = targetType == InterstitialHouseAd;
    const bool hasOwn = isPlain ? isInterstitialHouseAdReadyFlag : isFullScreenInterstitialHouseAdReadyFlag;
    const bool hasOther = isPlain ? isFullScreenInterstitialHouseAdReadyFlag : isInterstitialHouseAdReadyFlag;
    // With the limit at 51, a draw of 50 prefers the other kind and a draw of 51 keeps the present
    // one.
    const bool prefersOther = Chance().Int(0, 100) < drawsForOtherHouseKind;
    if (hasOther && (prefersOther || !hasOwn))
        targetType = isPlain ? FullScreenInterstitialHouseAd : InterstitialHouseAd;
}
