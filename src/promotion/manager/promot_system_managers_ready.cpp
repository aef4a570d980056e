/*
 * Asking whether media are at hand also drives the downloads, because the question itself starts
 * or retries what is missing. A show family pairs the list of its games with a list of the ready
 * ones; CheckResourceReady rebuilds the second until both are equally long, and GetRandomGamsInfo
 * draws a game from it. Callers with their own set of media types get the same treatment through
 * shared groups in unSpeicalItemResourceReadyInfoList. The screen operations build on this, and
 * the banner also follows a remembered wish to show it and a list of objects that lock it.
 */
#include "promotion/manager/promot_system_managers.h"

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/template.h"
#include "promotion/platform/promot_platform.h"
#include "promotion/protocol/promot_debug.h"

// Whether the house items have a game whose media are at hand, the random pick of the game to show, and the house-ad
// operations that the service hub calls.
namespace PromotSystem {
namespace {

using namespace engine;
using PromotGame = PromotSystemManagers::PromotGame;
using PromotGames = PromotSystemManagers::PromotGames;

/// The banner family downloads the media of every game; the others of the head of their list only.
constexpr int everyGame = -1;

PerRun<PromotGames> temp_Cache_randomGamesList;
// Holds the last wish to show or hide the banner. It stays true while a lock hides the banner,
// which is how UnLockBanner knows to bring it back.
PerRun<bool> bannerWanted;
PerRun<PromotBannerShowOptions> lastBannerShowOptions;

} // namespace

bool& PromotSystemManagers::isBannerWantShowNow() {
    return *bannerWanted;
}

PromotBannerShowOptions& PromotSystemManagers::preBannerShowOptions() {
    return *lastBannerShowOptions;
}

// A game without a record for a kind of media is not ready for it. With forceLoad false no new
// loader is made, but one that exists is still asked, and may start again.
bool PromotSystemManagers::IsResourceReady(bool forceLoad, const PromotResponseResourceInfo* resourceInfo) {
    if (!resourceInfo)
        return false;
    const std::shared_ptr<PromotResourceInfoLoader> loader = GetResourceLoader(forceLoad, resourceInfo);
    return loader && loader->state == PromotResourceInfoLoaderState::Success;
}

// An empty list of types makes any game ready. In the loop the call stands to the left of the &&,
// since the other order would skip it after the first kind that is missing.
bool PromotSystemManagers::IsResourceReady(bool forceLoad, const PromotResponseGameInfoAndResource& game,
                                           const ResourceTypes& resourceTypes) {
    // Every kind is tested, so that all downloads of the game start together.
    bool ready = true;
    for (const PromotResourceType type : resourceTypes)
        ready = IsResourceReady(forceLoad, game.GetResource(type, false)) && ready;
    return ready;
}

void PromotSystemManagers::CheckResourceReady(PromotGames& readyGames, const PromotGames& allGames,
                                              int limitPreLoadCount, const ResourceTypes& resourceTypes) {
    // Equal lengths mean that every game is ready, so nothing is left to test or download. Until
    // then the ready list is built anew from the start, in the order of allGames.
    if (readyGames.size() == allGames.size())
        return;

    readyGames.clear();
    for (size_t i = 0; i < allGames.size(); ++i) {
        // With a limit of 3, games 0 to 2 may start downloads, while later ones count as ready if
        // their media were loaded for another reason. A limit of zero or less, such as everyGame,
        // lifts the restriction.
        const bool forceLoad = limitPreLoadCount <= 0 || static_cast<int>(i) < limitPreLoadCount;
        if (IsResourceReady(forceLoad, *allGames[i], resourceTypes))
            readyGames.push_back(allGames[i]);
    }
}

PromotGame PromotSystemManagers::GetPromotInfo(bool requireReady, const PromotGame& cullItem, int limitPreLoadCount,
                                               const PromotGames& allGames, PromotGames& readyGames,
                                               const ResourceTypes& resourceTypes) {
    CheckResourceReady(readyGames, allGames, limitPreLoadCount, resourceTypes);
    // When nothing is ready, a caller that does not require readiness gets a pick from all games;
    // one that does gets null.
    return GetRandomGamsInfo(!requireReady && readyGames.empty() ? allGames : readyGames, cullItem);
}

PromotGame PromotSystemManagers::GetRandomGamsInfo(const PromotGames& games, const PromotGame& cullItem) {
    if (games.empty())
        return nullptr;
    // A single game is returned even if it is cullItem, so a caller with one game to show still
    // gets it.
    if (games.size() == 1)
        return games.front();

    PromotGames& copy = *temp_Cache_randomGamesList;
    // The draw works on a copy because removing cullItem must not change the family's own list. At
    // least two games come in and at most one goes out, so the divisor below is not zero.
    copy = games;
    if (cullItem && !Text(cullItem->game_id).empty())
        if (const int index = FindGameInfoListIndex(copy, Text(cullItem->game_id)); index >= 0)
            copy.erase(copy.begin() + index);
    // The range is a hundred times the count and is folded back by the remainder: with 3 games, a
    // draw of 205 gives index 1.
    const int drawn = Chance().Int(0, static_cast<int>(copy.size()) * 100);
    return copy[drawn % copy.size()];
}

// The pick runs just when no game is ready yet; its result is dropped, and what matters is that it
// refreshes the ready list and can start downloads.
bool PromotSystemManagers::IsPromotReady(PromotGames& readyGames, const std::function<PromotGame()>& pick) {
    if (!enablePromot())
        return false;
    return !readyGames.empty() || pick() != nullptr;
}

bool PromotSystemManagers::IsPromotBannerReady() {
    return IsPromotReady(promotBannerResourceReadyGames, [this] { return GetPromotBannerInfo(nullptr); });
}

bool PromotSystemManagers::IsPromotInterstitialReady() {
    return IsPromotReady(promotInterstitialResourceReadyGames, [this] { return GetPromotInterstitialInfo(nullptr); });
}

bool PromotSystemManagers::IsPromotFullScreenInterstitialReady() {
    return IsPromotReady(promotFullScreenInterstitialResourceReadyGames,
                         [this] { return GetPromotFullScreenInterstitialInfo(nullptr); });
}

bool PromotSystemManagers::IsPromotVideoReady() {
    return IsPromotReady(promotVideoResourceReadyGames, [this] { return GetPromotVideoInfo(nullptr); });
}

PromotGame PromotSystemManagers::GetPromotBannerInfo(bool requireReady, const PromotGame& cullItem) {
    return GetPromotInfo(requireReady, cullItem, everyGame, promotGames, promotBannerResourceReadyGames,
                         promotBannerResourceTypes);
}

PromotGame PromotSystemManagers::GetPromotInterstitialInfo(bool requireReady, const PromotGame& cullItem) {
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotInterstitialGames,
                         promotInterstitialResourceReadyGames, promotInterstitialResourceTypes);
}

PromotGame PromotSystemManagers::GetPromotFullScreenInterstitialInfo(bool requireReady, const PromotGame& cullItem) {
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount,
                         promotFullScreenInterstitialGames, promotFullScreenInterstitialResourceReadyGames,
                         promotFullScreenInterstitialResourceTypes);
}

// Videos have their own game list but share the preload limit of the interstitials.
PromotGame PromotSystemManagers::GetPromotVideoInfo(bool requireReady, const PromotGame& cullItem) {
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotVideoGames,
                         promotVideoResourceReadyGames, promotVideoResourceTypes);
}

// Order counts here: the same types in another order do not match, which is why
// ChechAndGetPromotGameReadyInfo sorts before it compares.
bool PromotSystemManagers::CheckSameResourceTypesArray(const ResourceTypes& a, const ResourceTypes& b) {
    return a == b;
}

// The caller keeps target between calls, so the group is searched for again only when it is unset
// or the types have changed. With no types, target can become null.
void PromotSystemManagers::CheckTargetTypeGroup(std::shared_ptr<PromotResourceReadyInfo>& target,
                                                ResourceTypes& resourceTypes) {
    if (!target || !CheckSameResourceTypesArray(target->resourceTypes, resourceTypes))
        target = ChechAndGetPromotGameReadyInfo(resourceTypes);
}

std::shared_ptr<PromotResourceReadyInfo>
PromotSystemManagers::ChechAndGetPromotGameReadyInfo(ResourceTypes& resourceTypes) {
    if (resourceTypes.empty())
        return nullptr;
    // The caller's own array is sorted, so that it matches its group the next time.
    std::ranges::sort(resourceTypes);

    // Callers with the same types share one group, and with it one ready list. The search runs
    // from the newest group back.
    const auto found = std::ranges::find_if(
        unSpeicalItemResourceReadyInfoList.rbegin(), unSpeicalItemResourceReadyInfoList.rend(),
        [&](const auto& group) { return CheckSameResourceTypesArray(group->resourceTypes, resourceTypes); });
    if (found != unSpeicalItemResourceReadyInfoList.rend())
        return *found;

    auto group = std::make_shared<PromotResourceReadyInfo>();
    group->resourceTypes = resourceTypes;
    unSpeicalItemResourceReadyInfoList.push_back(group);
    return group;
}

bool PromotSystemManagers::IsPromotResourceReady(std::shared_ptr<PromotResourceReadyInfo>& target,
                                                 ResourceTypes& resourceTypes) {
    // Empty types are refused first, because they are the case in which the group lookup yields
    // null and target could not be used below.
    if (resourceTypes.empty() || !enablePromot())
        return false;
    CheckTargetTypeGroup(target, resourceTypes);
    return !target->resourceReadyGames.empty() || GetPromotResourceInfo(target, resourceTypes, nullptr) != nullptr;
}

PromotGame PromotSystemManagers::GetPromotResourceInfo(std::shared_ptr<PromotResourceReadyInfo>& target,
                                                       bool requireReady, ResourceTypes& resourceTypes,
                                                       const PromotGame& cullItem) {
    CheckTargetTypeGroup(target, resourceTypes);
    if (!target)
        return nullptr;
    return GetPromotInfo(requireReady, cullItem, preLoadPromotInterstitialResourceCount, promotGames,
                         target->resourceReadyGames, resourceTypes);
}

// Counts ready games up to gameCount, where zero or less is taken as 1. The walk stops at the
// wanted number, so games behind that point start no download, while each game reached may start
// its own.
bool PromotSystemManagers::IsPromotResourceReady(int gameCount, const ResourceTypes& resourceTypes) {
    const int wanted = std::max(gameCount, 1);
    int ready = 0;
    for (const PromotGame& game : promotGames)
        if (IsResourceReady(true, *game, resourceTypes) && ++ready >= wanted)
            return true;
    return false;
}

// The reference passed in is filled on first use, so later calls wake the same object, and one
// that has been destroyed is made again. If no object can be made, the reference stays empty.
SceneObject* PromotSystemManagers::DisplayItem(Ref<SceneObject>& item, std::string_view templateName) {
    if (!item) {
        // The house items come with their own screens; until a build has them, nothing is shown.
        SceneObject* made = Instantiate(templateName);
        if (!made)
            return nullptr;
        made->KeepAcrossScenes();
        item = made;
    }
    item->SetActive(true);
    return item.Get();
}

void PromotSystemManagers::ShowBannerAd(PromotBannerShowOptions options) {
    isBannerWantShowNow() = true;
    if (!(currentPromotBannerItem && bannerLoaded() && CompareShowOptions(options, preBannerShowOptions())))
        CopyShowOptions(preBannerShowOptions(), options);
    DisplayItem(currentPromotBannerItem, "PromotBanner");
    // The item is made even when it may not show, then hidden again at once. The wish stays
    // recorded, so the end of the lock can show it.
    if ((CheckIsLockBanner() || !enablePromot()) && currentPromotBannerItem)
        currentPromotBannerItem->SetActive(false);
}

// With hide set, the banner item is made and prepared but ends up inactive, and the wish to show
// it is withdrawn.
void PromotSystemManagers::LoadBanner(PromotBannerShowOptions options, bool hide) {
    ShowBannerAd(options);
    if (hide)
        HideBannerAd();
}

void PromotSystemManagers::HideBannerAd() {
    isBannerWantShowNow() = false;
    if (currentPromotBannerItem)
        currentPromotBannerItem->SetActive(false);
}

void PromotSystemManagers::DestroyBannerAd() {
    isBannerWantShowNow() = false;
    if (currentPromotBannerItem)
        currentPromotBannerItem->DestroyNow();
    // The emptied reference makes the next ShowBannerAd create a new item, whereas HideBannerAd
    // keeps the old one for reuse.
    currentPromotBannerItem = {};
}

// Holders that no longer exist are dropped first, so a screen that was destroyed without unlocking
// does not keep the banner hidden.
bool PromotSystemManagers::CheckIsLockBanner() {
    ClearNullLockBannerItems();
    return !lockBannerItems.empty();
}

void PromotSystemManagers::ClearNullLockBannerItems() {
    std::erase_if(lockBannerItems, [](const Ref<SceneObject>& item) { return !item; });
}

// An object holds at most one lock however often it asks, so a single UnLockBanner releases it.
// The banner is hidden, but the wish to show it is left alone.
void PromotSystemManagers::LockBanner(Ref<SceneObject> item) {
    PromotSystemManagers* manager = _instance.Get();
    if (!manager || !item || std::ranges::count(manager->lockBannerItems, item) > 0)
        return;
    if (manager->currentPromotBannerItem)
        manager->currentPromotBannerItem->SetActive(false);
    manager->lockBannerItems.push_back(item);
}

void PromotSystemManagers::UnLockBanner(Ref<SceneObject> item) {
    PromotSystemManagers* manager = _instance.Get();
    if (!manager || std::erase(manager->lockBannerItems, item) == 0)
        return;
    // With two holders, releasing the first changes nothing on screen; releasing the second shows
    // the banner again, if it is still wanted. An object that held no lock has already returned
    // above.
    if (isBannerWantShowNow() && !manager->CheckIsLockBanner())
        manager->ShowBannerAd();
}

bool PromotSystemManagers::bannerLoaded() {
    PromotSystemManagers* manager = _instance.Get();
    return manager && manager->IsPromotBannerReady();
}

bool PromotSystemManagers::IsInShowingBanner() {
    PromotSystemManagers* manager = _instance.Get();
    // The order matters: bannerLoaded() is false when there is no manager, so the pointer is used
    // after that has been ruled out.
    return isBannerWantShowNow() && bannerLoaded() && !manager->CheckIsLockBanner() && manager->currentPromotBannerItem;
}

std::string PromotSystemManagers::GetOptionsInfo(const PromotBannerShowOptions& options) {
    return fmt::format("{},{}", ToText(options.Position), ToText(options.Size));
}

void PromotSystemManagers::ShowInterstitialAds() {
    // Asking can start the missing downloads, so a call that shows nothing may still prepare a
    // later one.
    const bool ready = IsPromotInterstitialReady();
    PromotDebug::Log(
        fmt::format("enablePromot{} --> IsPromotInterstitialReady:{}", ToText(enablePromot()), ToText(ready)));
    if (enablePromot() && ready)
        DisplayItem(currentPromotInterstital, "PromotInterstital");
}

void PromotSystemManagers::ShowFullScreenInterstitialAds() {
    const bool ready = IsPromotFullScreenInterstitialReady();
    PromotDebug::Log(fmt::format("enablePromot{} --> IsPromotFullScreenInterstitialReady:{}", ToText(enablePromot()),
                                 ToText(ready)));
    if (enablePromot() && ready)
        DisplayItem(currentPromotFullScreenInterstital, "PromotFullScreenInterstital");
}

// Items are kept after they close, so it is their active state, not their existence, that tells
// whether one is showing.
bool PromotSystemManagers::InShowingInterstitalTypePromotItem() const {
    const auto shown = [](const Ref<SceneObject>& item) { return item && item->IsActive(); };
    return shown(currentPromotInterstital) || shown(currentPromotFullScreenInterstital);
}

bool PromotSystemManagers::InShowingPromotMoregames() const {
    return currentPromotMoregames && currentPromotMoregames->IsActive();
}

bool PromotSystemManagers::OpenGameMarketPage() {
    return PromotPlatform::OpenMarketPage(Text(promotFlag.game_url));
}

// The result reflects the market page alone; the branch with the game's own screen leaves it true.
bool PromotSystemManagers::OpenPromotMoreGames(bool isPublisher) {
    bool result = true;
    if (isPublisher)
        result = PromotPlatform::OpenMarketPage(Text(promotFlag.account_url));
    else
        DisplayItem(currentPromotMoregames, "PromotMoregames");
    PromotDebug::Log(
        fmt::format("Open Promot MoreGames : isPublisher{} -> result :{}", ToText(isPublisher), ToText(result)));
    return result;
}

} // namespace PromotSystem
