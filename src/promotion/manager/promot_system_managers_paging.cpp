/*
 * Pages are fetched one after another; a reply asks for the next while a screen still waits or the
 * page left nothing over. A page first fills the open slots of promotGames_Installed through
 * promotGames_Addition, and the rest is appended to unPromotGames. Games chosen as replacements
 * need a second request for their media before they join promotGames, and without suitable media
 * they go to unPromotGames. The two request queues are answered from these lists, and
 * unPromotGamesCurrentPage and unPromotGamesPageElementCount carry the paging state from reply to
 * reply.
 */
#include "promotion/manager/promot_system_managers.h"

#include "promotion/protocol/promot_debug.h"
#include "promotion/protocol/server_connector.h"

// The house's further games, fetched page by page: they replace promoted games that are installed, and the
// more-games screens receive them, and the promoted games, through their waiting requests.
namespace PromotSystem {
namespace {

using namespace engine;

// Each record is copied once and the lists then hand the pointer around, so the resources set in
// RequestAdditionResourceSuccess show in each list that holds the same game.
PromotSystemManagers::PromotGames Share(const std::vector<PromotResponseGameInfoAndResource>& games) {
    PromotSystemManagers::PromotGames shared;
    for (const PromotResponseGameInfoAndResource& game : games)
        shared.push_back(std::make_shared<PromotResponseGameInfoAndResource>(game));
    return shared;
}

} // namespace

std::shared_ptr<GetGameInfoRequest> PromotSystemManagers::GetPromotGameInfos(Ref<SceneObject> item,
                                                                             GetGameInfoRequest::Callback callback) {
    return GetGameInfoRequest::CreateInvokRequestList(
        item, cacheGetPromotGameInfosCallbacks, [this] { InvokePromotGameInfosCallback(); }, std::move(callback), 0);
}

std::shared_ptr<GetGameInfoRequest> PromotSystemManagers::GetUnPromotGameInfos(Ref<SceneObject> item,
                                                                               GetGameInfoRequest::Callback callback,
                                                                               int startIndex) {
    auto request = GetGameInfoRequest::CreateInvokRequestList(
        item, cacheGetUnPromotGameInfosCallbacks, [this] { InvokeUnPromotGameInfosCallback(); }, std::move(callback),
        startIndex);

    // While the page size is unknown, no count of games held says that enough are there, so a screen asks for the
    // next page; that is how a failed first page is asked for again.
    const bool wantsMore = unPromotGamesPageElementCount <= 0 ||
                           static_cast<int>(unPromotGames.size()) < startIndex + unPromotGamesPageElementCount;
    // With a page size of 10 and startIndex 20, 25 games held are fewer than 30, so the next page
    // is fetched. While inActioning() is true nothing is sent from here;
    // RequestUnPromotListSuccess goes on to further pages by itself as long as requests wait.
    if (!inActioning() && wantsMore && !HasReachUnPromotListEnd())
        RequestUnPromotListFromServer();
    return request;
}

bool PromotSystemManagers::NeedLoadMore(int currentCount, int targetIndex, int targetCount) const {
    return !HasReachUnPromotListEnd() && currentCount < targetIndex + targetCount;
}

// A failure leaves unPromotGamesCurrentPage as it is, so the next call asks for the same page
// again.
void PromotSystemManagers::RequestUnPromotListFromServer() {
    PromotDebug::PrintMessage(fmt::format("RequestUnPromotListFromServer : target Page {}", unPromotGamesCurrentPage),
                              *this);
    // Both refusals go through the failure handler, not a bare return, so that waiting
    // promoted-game requests are still answered. The end-of-list refusal also stops the chain of
    // calls from RequestUnPromotListSuccess.
    if (!enablePromot()) {
        RequestUnPromotListFail(PromotDebug::HasDisablePromot);
        return;
    }
    if (HasReachUnPromotListEnd()) {
        RequestUnPromotListFail(PromotDebug::HasReachTheEnd);
        return;
    }

    const Ref self(this);
    Send(ServerConnector::RequestUnPromotGameList(
        bundle(), platform(), unPromotGamesCurrentPage, unPromotResourceTypes,
        [self](auto result) { self->RequestUnPromotListSuccess(*result); },
        [self](const std::string& failInfo) { self->RequestUnPromotListFail(failInfo); }));
}

void PromotSystemManagers::RequestUnPromotListFail(std::string_view failInfo) {
    PromotDebug::LogError(fmt::format("RequestUnPromotListFail:{}", failInfo), *this);
    // Screens that asked for the promoted games early are not kept waiting by a page that did not come.
    InvokePromotGameInfosCallback();
}

void PromotSystemManagers::RequestUnPromotListSuccess(const PromotResponseBodyUnPromotGames& result) {
    try {
        PromotGames page = Share(result.games.value_or(std::vector<PromotResponseGameInfoAndResource>()));
        PromotDebug::PrintMessage(fmt::format("GetUnPromotListSuccess:{}, current page :{}, game Count :{}",
                                              result.ToString(), unPromotGamesCurrentPage, page.size()),
                                  *this);
        if (page.empty()) {
            PromotDebug::PrintMessage(
                fmt::format("RequestUnPromotListSuccess Reach End page :{}", unPromotGamesCurrentPage), *this);
            unPromotGamesCurrentPage = -1;
        } else {
            // The number moves on before games are filtered, so a page whose games are all culled
            // is not fetched a second time.
            ++unPromotGamesCurrentPage;
            // The page size is the raw count of the first page. If 10 games come and 3 are
            // installed, the size is 10 although 7 remain; taken after culling, it would make
            // later requests look satisfied too early.
            if (unPromotGamesPageElementCount <= 0)
                unPromotGamesPageElementCount = static_cast<int>(page.size());
            CullUnMatchResourceTypesGameList(page, unPromotResourceTypes);
            if (cullInstalledGames())
                std::erase_if(page, [this](const PromotGame& game) { return IsInstalled(*game); });
            // Replacements leave the page before the rest is appended, so a game does not land in
            // promotGames_Addition and unPromotGames at once.
            ReplaceInstalledGames(page);
            std::ranges::copy(page, std::back_inserter(unPromotGames));
        }

        InvokeUnPromotGameInfosCallback();
        // The offer wall's repair of recorded zero rewards comes with the offer wall.
        if (page.empty() || !cacheGetUnPromotGameInfosCallbacks.empty())
            RequestUnPromotListFromServer();
    } catch (const std::exception& failure) {
        PromotDebug::LogError(fmt::format("RequestUnPromotListSuccess Error:{}", failure.what()), *this);
    }
}

// The open slots are the entries of promotGames_Installed that promotGames_Addition does not cover
// yet. Promoted requests are answered at once if no replacement was taken; otherwise the outcome
// of the media request answers them.
void PromotSystemManagers::ReplaceInstalledGames(PromotGames& page) {
    if (promotGames_Addition.size() >= promotGames_Installed.size() || page.empty()) {
        InvokePromotGameInfosCallback();
        return;
    }

    PromotGames replacements;
    std::vector<size_t> taken;
    // The count is fixed before the loop because promotGames_Addition grows inside it. With 3
    // installed games, 1 addition and a page of 8, k is 1 and i runs over 0 and 1, which fills
    // slots 1 and 2.
    const size_t k = promotGames_Addition.size();
    for (size_t i = 0; k + i < promotGames_Installed.size() && i < page.size(); ++i) {
        try {
            // With cullInstalledGames() off every game is skipped, so nothing is replaced. With it
            // on, the caller has already removed the installed games from the page.
            if (!cullInstalledGames() || IsInstalled(*page[i]))
                continue;
            PromotDebug::PrintMessage("Replace Promot Target :" + promotGames_Installed[k + i]->ToString() +
                                          " with :" + page[i]->ToString(),
                                      *this);
            promotGames_Addition.push_back(page[i]);
            replacements.push_back(page[i]);
            taken.push_back(i);
        } catch (const std::exception& failure) {
            PromotDebug::LogError(
                fmt::format("Deal Addition Game Error At {}, Error:{}", Text(page[i]->name), failure.what()), *this);
        }
    }
    // Erasing from the back keeps the remaining indexes right: with 0 and 1 taken, erasing 0 first
    // would make index 1 mean the former third game.
    for (auto index = taken.rbegin(); index != taken.rend(); ++index)
        page.erase(page.begin() + static_cast<ptrdiff_t>(*index));

    if (replacements.empty())
        InvokePromotGameInfosCallback();
    else
        RequestAdditionResourceFromServer(replacements);
}

void PromotSystemManagers::RequestAdditionResourceFromServer(const PromotGames& addition) {
    PromotDebug::PrintMessage("RequestAdditionResourceFromServer:", *this);
    if (!enablePromot()) {
        RequestAdditionResourceFail(PromotDebug::HasDisablePromot);
        return;
    }

    std::vector<PromotRequestBodyGameIDResourceType> entries;
    for (const PromotGame& game : addition)
        entries.emplace_back(Text(game->game_id), promotListResourceTypes);

    const Ref self(this);
    Send(ServerConnector::RequestGamePromotResources(
        entries, [self](auto result) { self->RequestAdditionResourceSuccess(*result); },
        [self](const std::string& failInfo) { self->RequestAdditionResourceFail(failInfo); }));
}

void PromotSystemManagers::RequestAdditionResourceSuccess(const PromotResponseBodyPromotResources& result) {
    try {
        const std::vector<PromotResponseGameIDResource> results =
            result.results.value_or(std::vector<PromotResponseGameIDResource>());
        PromotDebug::PrintMessage(fmt::format("RequestAdditionResourceSuccess: result count {} old Promot Game "
                                              "Count {}",
                                              results.size(), promotGames.size()),
                                  *this);
        for (const PromotResponseGameIDResource& entry : results) {
            try {
                // Records are matched by game id, not by their position in the reply, and the
                // index is looked up anew each time because the erasures below shift later
                // entries.
                const int j = GetAdditionGameIndex(Text(entry.game_id));
                if (j < 0) {
                    PromotDebug::LogError("Unknown Addition Game Id:" + Text(entry.game_id), *this);
                    continue;
                }

                const PromotGame game = promotGames_Addition[j];
                // A game that passes this test takes the resources of the reply and becomes a
                // promoted game; one that does not returns to unPromotGames with its record
                // unchanged.
                if (ContainTargetResourceTypes(entry, promotListReplaceRequireResourceTypes)) {
                    game->resources = entry.resources;
                    promotGames.push_back(game);
                    PromotDebug::PrintMessage("Replace Promot Success :" + promotGames_Installed[j]->ToString() +
                                                  " with :" + game->ToString(),
                                              *this);
                } else {
                    PromotDebug::LogError("Replace Promot Fail, Un Contain Promot Resource Type return back to "
                                          "unPromot " +
                                              Text(game->name),
                                          *this);
                    unPromotGames.push_back(game);
                }
                // Both lists drop index j in either case and so stay in step: once entry 1 is
                // gone, the former entry 2 stands at 1 in both.
                promotGames_Addition.erase(promotGames_Addition.begin() + j);
                promotGames_Installed.erase(promotGames_Installed.begin() + j);
            } catch (const std::exception& failure) {
                PromotDebug::LogError(
                    fmt::format("Error Deal Addition Game Id:{}->{}", Text(entry.game_id), failure.what()), *this);
            }
        }

        FreshResourceReadyGameList(true);
        InvokePromotGameInfosCallback();
    } catch (const std::exception& failure) {
        PromotDebug::LogError(fmt::format("RequestAdditionResourceSuccess exception:{}", failure.what()), *this);
    }
}

void PromotSystemManagers::RequestAdditionResourceFail(std::string_view failInfo) {
    PromotDebug::LogError(fmt::format("RequestAdditionResourceFail:{}", failInfo), *this);
    // All waiting additions go back to the front in their old order. promotGames_Installed keeps
    // its entries, so its slots count as open and the next page can fill them.
    unPromotGames.insert(unPromotGames.begin(), promotGames_Addition.begin(), promotGames_Addition.end());
    promotGames_Addition.clear();
    InvokePromotGameInfosCallback();
}

int PromotSystemManagers::GetAdditionGameIndex(std::string_view game_id) const {
    return FindGameInfoListIndex(promotGames_Addition, game_id);
}

void PromotSystemManagers::InvokePromotGameInfosCallback() {
    if (promotGames.empty())
        return;

    GetGameInfoRequest::InvokRequestList(cacheGetPromotGameInfosCallbacks, [this](GetGameInfoRequest& request) {
        if (!request.callback)
            return false;
        request.state = PromotResourceInfoLoaderState::Success;
        // The callback is taken out of the request before it runs, so if the screen's code leads
        // back here, the same request is not answered twice.
        const GetGameInfoRequest::Callback callback = std::exchange(request.callback, {});
        try {
            // The screen receives the address of a copy that lasts as long as the call, so changes
            // to promotGames during the callback do not disturb it.
            const PromotGames games = promotGames;
            callback(&games);
        } catch (const std::exception& failure) {
            PromotDebug::LogError(fmt::format("Invoke PromotGameInfosCallback Error:{}", failure.what()), *this);
        }
        return true;
    });
}

void PromotSystemManagers::InvokeUnPromotGameInfosCallback() {
    if (unPromotGames.empty() && !HasReachUnPromotListEnd())
        return;

    GetGameInfoRequest::InvokRequestList(cacheGetUnPromotGameInfosCallbacks,
                                         [this](GetGameInfoRequest& request) { return ServeUnPromotRequest(request); });
}

// Serves at most one page, or all that is held if the page size is unknown at the end. A callback
// that throws is logged and its request still counts as served.
bool PromotSystemManagers::ServeUnPromotRequest(GetGameInfoRequest& request) {
    const int held = static_cast<int>(unPromotGames.size());
    const int pageSize = unPromotGamesPageElementCount;
    // Once the end is reached a request is served whatever the page size, so that an empty first page still tells
    // the screen that nothing more comes.
    const bool enough = HasReachUnPromotListEnd() || (pageSize > 0 && held >= request.targetIndex + pageSize);
    if (request.targetIndex < 0 || !request.callback || !enough)
        return false;

    // The range is cut to what is held. At the end of the list with 25 games and a page size of
    // 10, index 20 gives 5 games, and index 40 gives from 25 and n 0, an empty list.
    const int from = std::min(request.targetIndex, held);
    const int n = pageSize > 0 ? std::min(pageSize, held - from) : held - from;
    request.state = PromotResourceInfoLoaderState::Success;
    const GetGameInfoRequest::Callback callback = std::exchange(request.callback, {});
    try {
        const PromotGames games(unPromotGames.begin() + from, unPromotGames.begin() + from + n);
        callback(&games);
        // After the last games a second call with null tells the screen that no more follow, so a
        // callback must accept null.
        if (from + n >= held && HasReachUnPromotListEnd())
            callback(nullptr);
    } catch (const std::exception& failure) {
        PromotDebug::LogError(fmt::format("Invoke UnPromotGameInfosCallBack Error:{}", failure.what()), *this);
    }
    return true;
}

} // namespace PromotSystem
