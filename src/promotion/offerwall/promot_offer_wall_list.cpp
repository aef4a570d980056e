/*
 * Keeps the offer wall's two stored histories and its window. A tapped wall card enters the click
 * history; once its game is installed, a claim moves the record to the reward history and passes
 * the summed reward to the registered handlers. The histories, the handlers and the one window
 * instance are shared by the static functions, and the histories have to be loaded before they are
 * used or saved. When focus returns, an active window first repairs rewards recorded as zero and
 * then closes if one can be claimed.
 */
#include "promotion/offerwall/promot_offer_wall_list.h"

#include "engine/input/input.h"
#include "promotion/items/promot_detail_fill_item.h"
#include "promotion/items/promot_item.h"
#include "promotion/manager/promot_system_managers.h"
#include "promotion/platform/promot_stored_settings.h"
#include "promotion/protocol/json_custom.h"
#include "promotion/protocol/promot_debug.h"

#include <charconv>
#include <limits>

using namespace engine;

namespace PromotSystem {

namespace {

// Accepts the text only if all of it is a number that fits 32 bits: "12" gives 12, while "12a", "
// 12", "+12", an empty text and "3000000000" give nothing.
std::optional<int32_t> ParseWhole(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

// Records.

PromotOfferWallList::OfferWallRecordData
PromotOfferWallList::OfferWallRecordData::GetFromGameInfo(const PromotResponseGameInfo& gameInfo) {
    return {gameInfo.game_id.value_or(""), GetOfferWallRewardValue(gameInfo, true), gameInfo.url.value_or("")};
}

bool PromotOfferWallList::OfferWallRecordData::ContainInList(const Records& list, std::string_view gameId) {
    return std::ranges::any_of(list, [&](const OfferWallRecordData& record) { return record.gameId == gameId; });
}

// A record with a zero or negative reward never waits for a claim, whether or not the game is
// installed.
bool PromotOfferWallList::OfferWallRecordData::CheckWaitForClaimReward(PromotSystemManagers& manager) const {
    return rewardValue >= 1 && manager.IsInstalled(gameUrl);
}

std::string PromotOfferWallList::OfferWallRecordData::ToString() const {
    return fmt::format("gameId:{}, rewardValue:{}, gameUrl:{}", PromotDebug::Quote(gameId), rewardValue,
                       PromotDebug::Quote(gameUrl));
}

// The reward rules.

int PromotOfferWallList::GetOfferWallRewardValue(const PromotResponseGameInfo& gameInfo, bool logEmptyError) {
    // Zero stands for no usable reward: an empty token, one that is not a whole number, and "0"
    // itself all end there. logEmptyError only decides whether that is logged.
    const std::string token = gameInfo.gtoken.value_or("");
    const std::optional<int32_t> value = token.empty() ? std::nullopt : ParseWhole(token);
    if (value && *value != 0)
        return *value;
    if (logEmptyError)
        PromotDebug::LogError(fmt::format("Error Offer Wall Token Value: ({})", PromotDebug::Quote(token)));
    return 0;
}

bool PromotOfferWallList::CheckAllowOfferWall(const PromotResponseGameInfo& gameInfo) {
    // Errors are not logged here, since the button can ask this each frame and a game without a
    // reward would fill the log.
    return !gameInfo.gtoken_desc.value_or("").empty() && GetOfferWallRewardValue(gameInfo, false) != 0;
}

bool PromotOfferWallList::CheckAllowOfferWallButton() {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    if (!manager)
        return false;
    // With cullEmptyOfferWallReward on, the wall counts as offered only if at least one game in
    // the list has both a description and a reward; with it off, a loaded list is enough.
    bool offered = manager->enableOfferWall() && manager->hasLoadPromotGameList();
    if (offered && manager->cullEmptyOfferWallReward())
        offered = std::ranges::any_of(manager->promotGames,
                                      [](const auto& game) { return game && CheckAllowOfferWall(*game); });
    // The button stays while a reward waits, so that it can still be claimed.
    return offered || CheckNeedClaimReward(true);
}

// The histories.

void PromotOfferWallList::CheckInitRecordDatas() {
    // Each save writes a whole history, so saving before this load would overwrite the stored
    // records with an incomplete list.
    if (*initedRecordDatas)
        return;
    *offerWallClickHistory =
        PromotStoredSettings::GetListValue<OfferWallRecordData>(PromotStoredSettings::offerWallClickHistoryKey);
    *offerWallRewardHistory =
        PromotStoredSettings::GetListValue<OfferWallRecordData>(PromotStoredSettings::offerWallRewardHistoryKey);
    *initedRecordDatas = true;
}

void PromotOfferWallList::SaveClickHistory() {
    PromotStoredSettings::SetListValue(PromotStoredSettings::offerWallClickHistoryKey, *offerWallClickHistory);
}

void PromotOfferWallList::SaveRewardHistory() {
    PromotStoredSettings::SetListValue(PromotStoredSettings::offerWallRewardHistoryKey, *offerWallRewardHistory);
}

void PromotOfferWallList::AddOfferWallItem(const PromotDetailFillItem* item) {
    if (!item || !item->isOfferWallRewardItem) {
        PromotDebug::Log("Ignore not offer wall item");
        return;
    }
    if (!item->gameInfo || !CheckAllowOfferWall(*item->gameInfo)) {
        PromotDebug::Log("Ignore empty offer wall reward Infos item");
        return;
    }
    CheckInitRecordDatas();

    const PromotResponseGameInfo& game = *item->gameInfo;
    const std::string gameId = game.game_id.value_or("");
    const bool inClick = OfferWallRecordData::ContainInList(*offerWallClickHistory, gameId);
    const bool inReward = !inClick && OfferWallRecordData::ContainInList(*offerWallRewardHistory, gameId);
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    // A game already rewarded may enter again once it is no longer installed. Without a manager
    // the install state cannot be asked and counts as not installed.
    const bool rewardedAndInstalled = inReward && manager && manager->IsInstalled(game.url.value_or(""));
    if (inClick || rewardedAndInstalled) {
        PromotDebug::LogWarning(fmt::format("offer wall Ignore already exist item. containedInClickHistory:({}), "
                                            "containedInRewardHistory:({}), isRewardAndInstalled:({})",
                                            ToText(inClick), ToText(inReward), ToText(rewardedAndInstalled)));
        return;
    }
    offerWallClickHistory->push_back(OfferWallRecordData::GetFromGameInfo(game));
    SaveClickHistory();
}

// With the flag set, a reward counts only while some handler could receive it. The button asks
// with true, as a claim is refused without a handler; the window's closing check asks with false.
bool PromotOfferWallList::CheckNeedClaimReward(bool requireHasAddRewardEvent) {
    CheckInitRecordDatas();
    if (requireHasAddRewardEvent && !CheckHasAddRewardEvent(false))
        return false;
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    if (!manager || offerWallClickHistory->empty())
        return false;
    return std::ranges::any_of(*offerWallClickHistory, [&](const OfferWallRecordData& record) {
        return record.CheckWaitForClaimReward(*manager);
    });
}

// The claim.

bool PromotOfferWallList::CheckHasAddRewardEvent(bool logNullError) {
    // Handlers whose owner is gone are dropped before counting, so they cannot make a claim look
    // deliverable.
    std::erase_if(*OnOfferWallReward, [](const Handler& handler) { return !handler.owner; });
    const bool added = !OnOfferWallReward->empty();
    if (!added && logNullError)
        PromotDebug::LogError("Didn't Add PromotOfferWallList.OnOfferWallReward Events");
    return added;
}

void PromotOfferWallList::AddOnOfferWallReward(Entity& owner, OfferWallRewardHandler handler) {
    // One handler per owner: adding again replaces the old one, so the same owner is not paid
    // twice for one claim.
    RemoveOnOfferWallReward(owner);
    OnOfferWallReward->push_back({Ref<Entity>(&owner), std::move(handler)});
}

void PromotOfferWallList::RemoveOnOfferWallReward(const Entity& owner) {
    std::erase_if(*OnOfferWallReward,
                  [&](const Handler& handler) { return !handler.owner || handler.owner.Get() == &owner; });
}

PromotOfferWallList::ClaimResult
PromotOfferWallList::ClaimRecords(Records& clickHistory, Records& rewardHistory,
                                  const std::function<bool(const OfferWallRecordData&)>& claimable) {
    ClaimResult result;
    // erase returns the following record, so the iterator is advanced by hand only past records
    // that stay, and each record is copied out before it is erased. With rewards 5, 0 and 7, the
    // first and last claimable, 5 and 7 move, the 0 stays and the sum is 12.
    for (auto record = clickHistory.begin(); record != clickHistory.end();) {
        if (!claimable(*record)) {
            ++record;
            continue;
        }
        rewardHistory.push_back(*record);
        result.claimed.push_back(*record);
        result.sum += record->rewardValue;
        record = clickHistory.erase(record);
    }
    // Two large rewards must not wrap round into a loss.
    result.totalReward = static_cast<int>(
        std::clamp<int64_t>(result.sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return result;
}

void PromotOfferWallList::TryClaimOfferWallReward() {
    // Checked before anything moves: a claimed record leaves the click history, and without a
    // handler its reward would reach nobody.
    if (!CheckHasAddRewardEvent(true))
        return;
    CheckInitRecordDatas();

    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    ClaimResult result;
    if (manager && !offerWallClickHistory->empty())
        result = ClaimRecords(*offerWallClickHistory, *offerWallRewardHistory, [&](const OfferWallRecordData& record) {
            return record.CheckWaitForClaimReward(*manager);
        });
    PromotDebug::Log(fmt::format("TryClaimOfferWallReward. InstalledCount:({}), totalRewardValue:({}). Detail:\n{}",
                                 result.claimed.size(), result.totalReward, JsonCustom::ToJson(result.claimed)));
    // Beyond this point the manager exists, because without one nothing is claimed.
    if (result.claimed.empty())
        return;

    // Both histories are changed and saved before a handler runs, so a handler that starts another
    // claim finds these records already moved and they are not paid twice.
    SaveClickHistory();
    SaveRewardHistory();
    // A handler may add or remove handlers.
    const std::vector<Handler> handlers = *OnOfferWallReward;
    // Each handler receives the full total, not a share. The owner is tested again because an
    // earlier handler may have destroyed it.
    for (const Handler& handler : handlers)
        if (handler.owner)
            handler.call(result.totalReward);
    manager->CheckAndRemoveInstallGames();
}

// Fills in rewards that were recorded as zero, using the loaded game list; other values are not
// touched. A record holding 0 whose game now has the token "30" gets 30 and becomes claimable once
// installed. If the game is not found or its token still gives 0, the record stays for a later
// call.
void PromotOfferWallList::CheckUpdateErrorRewardValue() {
    CheckInitRecordDatas();
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    if (offerWallClickHistory->empty() || !manager || !manager->hasLoadPromotGameList())
        return;

    bool changed = false;
    for (OfferWallRecordData& record : *offerWallClickHistory) {
        if (record.rewardValue != 0)
            continue;
        const auto game = manager->GetGameInfoFromAllGameList(record.gameId);
        if (!game) {
            PromotDebug::LogWarning(
                fmt::format("didn't find target game info. game id:({})", PromotDebug::Quote(record.gameId)));
            continue;
        }
        const int value = GetOfferWallRewardValue(*game, true);
        if (value == 0)
            continue;
        PromotDebug::LogWarning(fmt::format("CheckUpdateErrorRewardValue. game id:({}). Reward Value change from:({}) "
                                            "to:({})",
                                            PromotDebug::Quote(record.gameId), record.rewardValue, value));
        record.rewardValue = value;
        changed = true;
    }
    if (changed)
        SaveClickHistory();
}

void PromotOfferWallList::SetOfferWallRewardItemFlag(PromotDetailFillItem* item, bool isOfferWallRewardItem) {
    if (item)
        item->isOfferWallRewardItem = isOfferWallRewardItem;
}

void PromotOfferWallList::SetOfferWallRewardItemFlag(const std::vector<Ref<PromotDetailFillItem>>& items,
                                                     bool isOfferWallRewardItem) {
    for (const Ref<PromotDetailFillItem>& item : items)
        SetOfferWallRewardItemFlag(item.Get(), isOfferWallRewardItem);
}

// The window.

void PromotOfferWallList::ShowOfferWall() {
    if (!CheckAllowOfferWallButton()) {
        PromotDebug::LogError("not allow to show PromotOfferWall");
        return;
    }
    // Only logs a missing handler; the window opens all the same.
    CheckHasAddRewardEvent(true);

    Ref<PromotOfferWallList> window = _instance;
    if (!window) {
        PromotItem::CheckAndCreate(window, false);
        if (!window)
            return;
        _instance = window;
        if (window->rootItem)
            window->rootItem->SetActive(false);
    }
    window->Show();
}

void PromotOfferWallList::Show() {
    PromotDetailFillItem::SetActive(&Object(), true);
    PromotDetailFillItem::SetActive(rootItem.Get(), true);
}

bool PromotOfferWallList::IsShowing() const {
    return Object().IsActive() && rootItem && rootItem->IsActive();
}

void PromotOfferWallList::Close() {
    // A destroyed window also gives up _instance, so the next ShowOfferWall creates a new one; a
    // hidden one stays there and is reused.
    if (destroyToClose) {
        Object().Destroy();
        _instance = Ref<PromotOfferWallList>();
    } else {
        Object().SetActive(false);
    }
}

void PromotOfferWallList::CheckAutoClose() {
    PromotOfferWallList* window = _instance.Get();
    if (!window) {
        PromotDebug::Log("PromotOfferWallList.CheckAutoClose. null instance. not need close");
        return;
    }
    const bool showing = window->IsShowing();
    const bool waiting = CheckNeedClaimReward(false);
    PromotDebug::Log(fmt::format("PromotOfferWallList.CheckAutoClose. inShowingFlag:({}), waitForClaimFlag:({})",
                                 ToText(showing), ToText(waiting)));
    if (!showing || !waiting)
        return;
    window->Close();
    if (PromotSystemManagers* manager = PromotSystemManagers::Instance())
        manager->CheckAndRemoveInstallGames();
}

void PromotOfferWallList::OnFrame() {
    if (allowEscapeToClose && IsShowing() && Input::WasPressed(Input::backKey))
        Close();
}

void PromotOfferWallList::OnFocus(bool hasFocus) {
    if (!hasFocus || !Object().IsActive())
        return;
    // The repair has to come first: a record with a zero reward does not count as waiting, so the
    // closing check would pass over it.
    CheckUpdateErrorRewardValue();
    CheckAutoClose();
}

} // namespace PromotSystem
