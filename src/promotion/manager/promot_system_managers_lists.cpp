/*
 * Turns the server's list answer into the promoted game lists, and its broadcast answer into a
 * culled, sorted set from which broadcasts are picked. A list answer is copied into shared
 * records, parted from the installed games, then narrowed by flag and media kinds into the
 * interstitial, full-screen and video lists, which point to the same records. At a scene change
 * the installation test runs again and matches leave the promoted lists by game id; a main list
 * emptied that way starts a list-only re-initialisation.
 */
#include "promotion/manager/promot_system_managers.h"

#include "engine/core/per_run.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "promotion/platform/promot_platform.h"
#include "promotion/protocol/promot_debug.h"
#include "promotion/protocol/server_connector.h"

// The promoted lists built from the server's answer, installed games kept out of them, the broadcasts, and the
// lookups that the other duties share.
namespace PromotSystem {
namespace {

using namespace engine;
using PromotGames = PromotSystemManagers::PromotGames;

/// Shared by every broadcast pick; valid until the next.
PerRun<std::vector<const PromotResponseBroadcastInfo*>> tempBroadcastReadyList;

// Copies each record once; lists made from the result share those records, so a change to a game
// shows in all of them.
PromotGames Share(const std::vector<PromotResponseGameInfoAndResource>& games) {
    PromotGames shared;
    for (const PromotResponseGameInfoAndResource& game : games)
        shared.push_back(std::make_shared<PromotResponseGameInfoAndResource>(game));
    return shared;
}

/// The game that a broadcast leads to; none when its switch is off or it carries none.
const PromotResponseGameInfoAndResource* LinkedGame(const PromotResponseBroadcastInfo& broadcast) {
    // The pointer leads into the broadcast itself and lasts only while that broadcast stays in
    // place.
    return broadcast.type_bool() && broadcast.game ? &*broadcast.game : nullptr;
}

} // namespace

// A failure while building is logged and goes no further; what was filled before it stays, and the
// steps after it, the request for further games included, do not run.
void PromotSystemManagers::RequestPromotListSuccess(const PromotResponseBodyOnPromotGames& result) {
    try {
        BuildPromotedLists(result);
    } catch (const std::exception& failure) {
        PromotDebug::LogError(fmt::format("Callback Excute Error:{}", failure.what()), *this);
    }
}

void PromotSystemManagers::BuildPromotedLists(const PromotResponseBodyOnPromotGames& result) {
    promotGamesInfo = result;
    promotGames.clear();
    promotGames_Installed.clear();

    std::vector<PromotResponseGameInfoAndResource> served;
    promotGamesInfo.SetPromotGameList(served);
    promotGames = Share(served);
    PromotDebug::PrintMessage(
        fmt::format("RequestPromotListSuccess:{}, game count:{}", result.ToString(), promotGames.size()), *this);

    // The predicate runs once for each game, so a game lands in promotGames_Installed at most
    // once. With culling off that list stays empty.
    if (cullInstalledGames())
        std::erase_if(promotGames, [this](const PromotGame& game) {
            const bool installed = IsInstalled(*game);
            if (installed)
                promotGames_Installed.push_back(game);
            return installed;
        });

    promotInterstitialGames.clear();
    std::ranges::copy_if(promotGames, std::back_inserter(promotInterstitialGames),
                         [](const PromotGame& game) { return game->interstitial; });
    // Without a single flagged game all promoted games serve: of 5 games with 2 flagged the list
    // gets 2, with none flagged it gets 5. This is decided before the media test below, which may
    // still empty the list.
    if (promotInterstitialGames.empty())
        promotInterstitialGames = promotGames;
    // Copied before the culls, since each list is narrowed by its own media kinds; an empty set of
    // kinds keeps every game.
    promotFullScreenInterstitialGames = promotInterstitialGames;
    promotVideoGames = promotInterstitialGames;

    CullUnMatchResourceTypesGameList(promotInterstitialGames, promotInterstitialResourceTypes);
    CullUnMatchResourceTypesGameList(promotFullScreenInterstitialGames, promotFullScreenInterstitialResourceTypes);
    CullUnMatchResourceTypesGameList(promotVideoGames, promotVideoResourceTypes);

    // The ready lists still point to games of the previous answer, so they are emptied before the
    // forced refresh.
    promotBannerResourceReadyGames.clear();
    promotInterstitialResourceReadyGames.clear();
    promotFullScreenInterstitialResourceReadyGames.clear();
    promotVideoResourceReadyGames.clear();
    FreshResourceReadyGameList(true);

    RequestUnPromotListFromServer();
}

void PromotSystemManagers::RequestPromotBroadcastsSuccess(const PromotResponseBodyGameBroadcasts& result) {
    PromotDebug::PrintMessage("RequestPromotBroadcastsSuccess:" + result.ToString(), *this);
    _promotBroadcasts = result;
    // An answer without a list becomes an empty one, because the steps below dereference it.
    if (!_promotBroadcasts.result)
        _promotBroadcasts.result.emplace();

    // The running game is never promoted to itself.
    std::erase_if(*_promotBroadcasts.result, [this](const PromotResponseBroadcastInfo& broadcast) {
        const PromotResponseGameInfoAndResource* game = LinkedGame(broadcast);
        // An empty id matches nothing, so a game without an id is kept even while the running
        // game's own id is unknown.
        const bool self = game && !Text(game->game_id).empty() && Text(game->game_id) == Text(promotFlag.game_id);
        if (self)
            PromotDebug::LogWarning("Cull target Broadcast Game is current runing game:" + game->ToString(), *this);
        return self;
    });
    CullInstallBroadcastGame();
    // Ascending by sort; broadcasts with equal values keep the server's order.
    std::ranges::stable_sort(*_promotBroadcasts.result, {}, &PromotResponseBroadcastInfo::sort);
    // The pick itself is dropped. The call matters for its forced readiness tests, which give the
    // media they examine a loader.
    GetPromotBroadcastInfo(nullptr, {});
}

void PromotSystemManagers::CullInstallBroadcastGame() {
    if (!cullInstalledGames() || !_promotBroadcasts.result)
        return;

    std::erase_if(*_promotBroadcasts.result, [this](const PromotResponseBroadcastInfo& broadcast) {
        const PromotResponseGameInfoAndResource* game = LinkedGame(broadcast);
        const bool installed = game && IsInstalled(Text(game->url));
        if (installed)
            PromotDebug::LogWarning("Cull installed Broadcast Game " + game->ToString(), *this);
        return installed;
    });
}

// The result points into _promotBroadcasts and must not be kept across a new answer, a cull or a
// sort. preShowItem is compared by address only and never read.
const PromotResponseBroadcastInfo*
PromotSystemManagers::GetPromotBroadcastInfo(const PromotResponseBroadcastInfo* preShowItem,
                                             const std::vector<PromotBroadcastType>& displayTypes) {
    if (!_promotBroadcasts.result) {
        PromotDebug::LogError("error: null promotBroadcasts.result", *this);
        return nullptr;
    }

    std::vector<const PromotResponseBroadcastInfo*>& taken = *tempBroadcastReadyList;
    taken.clear();
    if (_promotBroadcasts.ExplainedValueFlag())
        for (PromotResponseBroadcastInfo& broadcast : *_promotBroadcasts.result) {
            const PromotBroadcastType kind = broadcast.CheckBroadcastType();
            if (!PromotResponseBroadcastInfo::CheckContainInDisplayTypes(displayTypes, kind))
                continue;
            // Only kinds carrying the MediaOnly bit must wait for media; others are taken at once.
            // The video is tested only when the image is not ready.
            const bool mediaOnly = (static_cast<int>(kind) & static_cast<int>(PromotBroadcastType::MediaOnly)) != 0;
            if (!mediaOnly || IsResourceReady(true, broadcast.imageResourceInfo()) ||
                IsResourceReady(true, broadcast.videoResourceInfo()))
                taken.push_back(&broadcast);
        }

    if (taken.empty())
        return nullptr;
    if (taken.size() == 1)
        return taken.front();
    const auto shown = std::ranges::find(taken, preShowItem);
    // Steps round the list: after index 2 of 3 comes (2 + 1) % 3 = 0. A null or no longer eligible
    // preShowItem starts at the front.
    return shown == taken.end() ? taken.front() : taken[(shown - taken.begin() + 1) % taken.size()];
}

void PromotSystemManagers::CheckAndRemoveInstallGames() {
    nowLoadScene = GetCurrentSceneName();
    CullInstallBroadcastGame();
    if (!cullInstalledGames())
        return;
    // An already empty list ends here, so the re-initialisation below follows only a removal made
    // in this call.
    if (!enablePromot() || promotGames.empty()) {
        PromotDebug::PrintMessage(fmt::format("CheckAndRemoveInstallGameCount :  enablePromot -> {} -> promotGames "
                                              "count -> {}",
                                              ToText(enablePromot()), promotGames.size()),
                                  *this);
        return;
    }

    // Ids are gathered first, so each game is tested once and all lists lose the same games.
    std::vector<std::string> installed;
    for (const PromotGame& game : promotGames)
        if (IsInstalled(*game))
            installed.push_back(Text(game->game_id));
    // A simulated installation lasts for one completed check; from here IsInstalled passes 0 as
    // the percentage.
    simulateInstallInEditor = false;
    PromotDebug::PrintMessage(fmt::format("CheckAndRemoveInstallGames : promotGames.count:({}), target Remove "
                                          "Count:({})",
                                          promotGames.size(), installed.size()),
                              *this);
    if (installed.empty())
        return;

    for (const std::string& id : installed) {
        for (PromotGames* list :
             {&promotGames, &promotBannerResourceReadyGames, &promotInterstitialGames,
              &promotInterstitialResourceReadyGames, &promotFullScreenInterstitialGames,
              &promotFullScreenInterstitialResourceReadyGames, &promotVideoGames, &promotVideoResourceReadyGames})
            RemoveInstallGameFromList(*list, id);
        // Groups made for items with their own media kinds keep separate ready lists, which must
        // lose the game too.
        for (const std::shared_ptr<PromotResourceReadyInfo>& group : unSpeicalItemResourceReadyInfoList)
            RemoveInstallGameFromList(group->resourceReadyGames, id);
    }

    if (promotGames.empty()) {
        PromotDebug::LogError("CheckAndRemoveInstallGames : Empty Game List -->  Init :", *this);
        Init(false);
    }
}

PromotSystemManagers::PromotGame PromotSystemManagers::GetGameInfoFromAllGameList(std::string_view gameId) const {
    // Promoted games are searched first, so their record wins when an id stands in both lists.
    return GetGameInfoFromAllGameList(gameId, {&promotGames, &unPromotGames});
}

PromotSystemManagers::PromotGame
PromotSystemManagers::GetGameInfoFromAllGameList(std::string_view gameId,
                                                 std::initializer_list<const PromotGames*> lists) {
    for (const PromotGames* list : lists)
        if (const int index = FindGameInfoListIndex(*list, gameId); index >= 0)
            return (*list)[index];
    return nullptr;
}

// Gives the first match or -1. A missing id counts as empty text, so an empty gameId finds a game
// without one.
int PromotSystemManagers::FindGameInfoListIndex(const PromotGames& list, std::string_view gameId) {
    const auto found =
        std::ranges::find_if(list, [&](const PromotGame& game) { return Text(game->game_id) == gameId; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

bool PromotSystemManagers::IsInstalled(const PromotResponseGameInfo& gameInfo) {
    return IsInstalled(Text(gameInfo.url));
}

bool PromotSystemManagers::IsInstalled(std::string_view gameUrl) {
    return PromotPlatform::IsInstalled(platform(), gameUrl, simulateInstallInEditor ? simulateInstallPercent : 0);
}

void PromotSystemManagers::RemoveInstallGameFromList(PromotGames& list, std::string_view gameid) {
    // Removes every entry with this id, duplicates included.
    std::erase_if(list, [&](const PromotGame& game) { return Text(game->game_id) == gameid; });
}

std::string PromotSystemManagers::GetCurrentSceneName() {
    return Scenes::ActiveName();
}

bool PromotSystemManagers::inActioning() {
    return ServerConnector::inActioning();
}

} // namespace PromotSystem
