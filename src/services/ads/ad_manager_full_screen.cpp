/*
 * Loads and shows the three full-screen kinds of ad, and keeps them loaded by answering the
 * network's reports. Reports of these kinds come to OnFullScreenReport, which keeps the attempt
 * counts, logs a line from the table, and loads again after a failed load, a failed display or a
 * closing. Two kinds can earn a reward, and ShowRewardAd takes whichever is loaded. Its callback
 * waits in rewardVideoCompleteCallBack until a Rewarded report makes CompleteRewardVideo run it.
 */
#include "services/ads/ad_manager.h"

using namespace engine;
using namespace platform;

namespace {

using What = AdReport::What;

// The largest exponent in GetRetryDelay, which makes 64 seconds the longest wait.
constexpr int lastDoubling = 6;

/// {0} is the unit's id and {1} the report's details; of a failed load, {2} is the attempt and {3} the delay.
constexpr struct {
    // The kind and the event together are the key of a row. A pair without a row, such as
    // Interstitial with Clicked, is not logged.
    AdKind kind;
    What what;
    std::string_view format;
} logLines[] = {
    // clang-format off
    {AdKind::Interstitial, What::Loaded, "InterstitialAdReadyEvent, adUnitId:({0}). adInfo:\n{1}"},
    {AdKind::Interstitial, What::LoadFailed, "Interstitial adUnitId:({0}) failed to load, attempt {2}, next in {3} s:\n{1}"},
    {AdKind::Interstitial, What::DisplayFailed, "Interstitial adUnitId:({0}), failed to display with error: \n{1}"},
    {AdKind::Interstitial, What::Hidden, "Interstitial adUnitId:({0}) dismissed. adInfo:\n{1}"},

    {AdKind::Rewarded, What::Loaded, "Rewarded ad:({0}) loaded. adInfo:\n{1}"},
    {AdKind::Rewarded, What::LoadFailed, "Rewarded ad:({0}) failed to load with error : \n({1})"},
    {AdKind::Rewarded, What::DisplayFailed, "Rewarded ad:({0}) failed to display with error : \n({1})"},
    {AdKind::Rewarded, What::Displayed, "Rewarded ad:({0}) displayed. adInfo:\n{1}"},
    {AdKind::Rewarded, What::Clicked, "Rewarded ad:({0}) clicked"},
    {AdKind::Rewarded, What::Hidden, "Rewarded ad:({0}) dismissed. adInfo:\n{1}"},
    {AdKind::Rewarded, What::Rewarded, "RewardedVideoAdRewardedEvent, adUnitId:({0}). adInfo:\n{1}"},

    {AdKind::RewardedInterstitial, What::Loaded, "Rewarded interstitial ad:({0}) loaded. adInfo:\n{1}"},
    {AdKind::RewardedInterstitial, What::LoadFailed, "Rewarded interstitial ad:({0}) failed to load with code: \n({1})"},
    {AdKind::RewardedInterstitial, What::DisplayFailed, "Rewarded interstitial ad:({0}) failed to display with error : \n({1})"},
    {AdKind::RewardedInterstitial, What::Displayed, "Rewarded interstitial ad:({0}) displayed. adInfo:\n{1}"},
    {AdKind::RewardedInterstitial, What::Clicked, "Rewarded interstitial ad:({0}) clicked. adInfo:\n{1}"},
    {AdKind::RewardedInterstitial, What::Hidden, "Rewarded interstitial ad:({0}) dismissed. adInfo:\n{1}"},
    {AdKind::RewardedInterstitial, What::Rewarded, "Rewarded interstitial ad:({0}) received reward. adInfo:\n{1}"},
    // clang-format on
};

} // namespace

bool AdManager::IsInterstitialAdReady() {
    return _instance && _instance->IsLoaded(AdKind::Interstitial);
}

// Either kind will do, since ShowRewardAd can use both.
bool AdManager::IsRewardAdReady() {
    return _instance && (_instance->IsLoaded(AdKind::Rewarded) || _instance->IsLoaded(AdKind::RewardedInterstitial));
}

// Before the SDK has started, or for a rewarded interstitial without a unit id, the answer is
// false and the network is not asked.
bool AdManager::IsLoaded(AdKind kind) const {
    if (!inited_AdSDK || (kind == AdKind::RewardedInterstitial && !allowRewardInterstitialAd()))
        return false;
    return Ads().IsLoaded(UnitOf(kind));
}

// An empty unit id switches this kind off: it is then neither loaded nor reported as ready.
bool AdManager::allowRewardInterstitialAd() const {
    return !UnitOf(AdKind::RewardedInterstitial).id.empty();
}

// The wait doubles with each attempt: 1 gives 2 s, 2 gives 4 s, 3 gives 8 s. Attempt 9 is held to
// 6 and gives 64 s, so a long time offline still leaves about one try a minute.
float AdManager::GetRetryDelay(int retryAttempt) {
    return std::exp2(static_cast<float>(std::min(retryAttempt, lastDoubling)));
}

void AdManager::ShowInterstitialAds() {
    const bool ready = IsLoaded(AdKind::Interstitial);
    AppendLog("ShowInterstitialAds, readyFlag:({0})", ToText(ready));
    // A request made when nothing is ready is dropped, not kept for the next load.
    if (ready)
        Ads().Show(UnitOf(AdKind::Interstitial));
}

void AdManager::ShowRewardAd(std::function<void()> rewardCallback) {
    if (!inited_AdSDK)
        return;

    // Takes the place of a callback still waiting, so a reward is credited to the latest request
    // only.
    rewardVideoCompleteCallBack = std::move(rewardCallback);
    const bool hasRewarded = IsLoaded(AdKind::Rewarded);
    const bool hasRewardedInterstitial = IsLoaded(AdKind::RewardedInterstitial);
    AppendLog("ShowRewardVideo. rewardAd:({0}), readyFlag_rewardInterstitialAd:({1})", ToText(hasRewarded),
              ToText(hasRewardedInterstitial));
    // The plain rewarded ad goes first. The rewarded interstitial is shown only when the first
    // flag is false and the second true.
    if (hasRewarded || hasRewardedInterstitial)
        Ads().Show(UnitOf(hasRewarded ? AdKind::Rewarded : AdKind::RewardedInterstitial));
}

void AdManager::CompleteRewardVideo() {
    AppendLog("ShowRewardVideo : Complete  ");
    // The member is emptied before the call, so a second report finds nothing to run. It also lets
    // the callback ask for another reward ad: the callback stored by that request is not wiped
    // afterwards. An empty function is skipped.
    if (const auto callback = std::exchange(rewardVideoCompleteCallBack, {}))
        callback();
}

void AdManager::FetchIntrstitialAd() {
    if (inited_AdSDK)
        LoadInterstitial();
}

void AdManager::InitializeInterstitialAds() {
    // Listening comes before the first load, so that the report of that load finds its handler.
    Listen(AdKind::Interstitial, &AdManager::OnFullScreenReport);
    LoadInterstitial();
}

void AdManager::InitializeRewardedAds() {
    Listen(AdKind::Rewarded, &AdManager::OnFullScreenReport);
    LoadRewardedAd();
}

void AdManager::InitializeRewardedInterstitialAds() {
    Listen(AdKind::RewardedInterstitial, &AdManager::OnFullScreenReport);
    LoadRewardedInterstitialAd();
}

void AdManager::LoadInterstitial() {
    const AdUnit unit = UnitOf(AdKind::Interstitial);
    AppendLog("LoadInterstitial. adUnitId:({0})", unit.id);
    Ads().Load(unit);
}

void AdManager::LoadRewardedAd() {
    Ads().Load(UnitOf(AdKind::Rewarded));
}

void AdManager::LoadRewardedInterstitialAd() {
    const AdUnit unit = UnitOf(AdKind::RewardedInterstitial);
    AppendLog("LoadRewardedInterstitialAd  allowRewardInterstitialAd:({0}). adUnitId:({1})",
              ToText(allowRewardInterstitialAd()), unit.id);
    if (allowRewardInterstitialAd())
        Ads().Load(unit);
}

void AdManager::OnFullScreenReport(const AdReport& report) {
    // In the order of AdKind.
    static constexpr struct {
        // Pointers to members let one handler serve all three kinds: each row pairs a kind's
        // counter with the method that loads it.
        int AdManager::*attempt;
        void (AdManager::*load)();
    } kinds[] = {{&AdManager::interstitialRetryAttempt, &AdManager::LoadInterstitial},
                 {&AdManager::rewardedRetryAttempt, &AdManager::LoadRewardedAd},
                 {&AdManager::rewardedInterstitialRetryAttempt, &AdManager::LoadRewardedInterstitialAd}};
    // The kind is used as an index, and there is no row for the banner, so this handler must be
    // registered only for the three full-screen kinds.
    const auto& kind = kinds[static_cast<int>(report.unit.kind)];
    int& attempt = this->*kind.attempt;

    // The count is raised before the delay is taken, so the first failure waits 2 s and the second
    // 4 s. One success sets it to 0, and the next failure starts from 2 s again.
    if (report.what == What::Loaded)
        attempt = 0;
    else if (report.what == What::LoadFailed)
        InvokeAfter(GetRetryDelay(++attempt), kind.load);

    // Runs after the count has changed, so the first failure is logged as attempt 1 with 2 s. All
    // four arguments go to every format; those that a format does not name are ignored.
    for (const auto& line : logLines)
        if (line.kind == report.unit.kind && line.what == report.what)
            AppendLog(line.format, report.unit.id, report.details, attempt, GetRetryDelay(attempt));

    // The ad is used up or could not be shown, so the next is loaded at once, without the retry
    // delay. The reward hangs on its own report, not on the closing, so an ad that is merely
    // closed runs no callback.
    if (report.what == What::DisplayFailed || report.what == What::Hidden)
        (this->*kind.load)();
    else if (report.what == What::Rewarded)
        CompleteRewardVideo();
}
