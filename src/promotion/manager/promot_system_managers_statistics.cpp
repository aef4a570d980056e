/*
 * Turns taps and views of promoted games and broadcasts into server reports. Statistics collect in
 * a current list, move whole into an in-sending list when a send is allowed, and return to the
 * current list if the request fails. A tap also queues a first-click record until that has been
 * reported, and a click record each time; CheckSendFirstClickAndEachClickEvent sends these one
 * request at a time. Install reports are picked from the stored records once the game is found
 * installed. The in-sending lists and the nowSend members act as locks, so both outcomes of a
 * request must clear them.
 */
#include "promotion/manager/promot_system_managers.h"

#include "engine/core/text.h"
#include "promotion/items/promot_detail_fill_item.h"
#include "promotion/offerwall/promot_offer_wall_list.h"
#include "promotion/platform/promot_stored_settings.h"
#include "promotion/protocol/promot_debug.h"
#include "promotion/protocol/server_connector.h"

// What the manager reports of the player's views and taps: show and click statistics in batches, the stored click
// records and the install reports that follow them, broadcast shows and favourite tags.
namespace PromotSystem {
namespace {

using namespace engine;
using Records = std::vector<PromotEventBodyPromotIDs>;
using Record = std::shared_ptr<InnerInstallOtherRecordData>;
using Stored = PromotStoredSettings;

/// Install reports go out one a minute while some wait.
constexpr float installReportSpacing = 60; // seconds

// Compares the shared pointers, so only the very same record object counts as queued; another
// record with equal ids does not match.
bool Contains(const InnerInstallOtherRecordData::Records& queue, const Record& record) {
    return std::ranges::find(queue, record) != queue.end();
}

} // namespace

void PromotSystemManagers::AddPromotEvents(Records& list, const PromotDetailFillItem& item) {
    // A cleared card has no game: its error line names none, and nothing of it is reported.
    const std::string name = item.gameInfo ? Text(item.gameInfo->name) : "";
    if (!item.gameInfo || item.resource_ids.empty()) {
        PromotDebug::LogError(fmt::format("{} -> Null Promot Event Resource Ids of {}, ", name, name), item.Object());
        return;
    }
    // The record keeps its own copy of the ids: the card refills its list while the record waits.
    list.emplace_back(Text(item.gameInfo->game_id), item.resource_ids);
}

// The tap is collected before the send check, so it can leave in the very batch it triggers. A
// card with a game but without resource ids adds nothing to the statistics, yet its click records,
// favourite tags and offer wall step still follow.
void PromotSystemManagers::AddClickEvent(PromotDetailFillItem* item) {
    if (!item)
        return;
    AddPromotEvents(currentClickEventIds, *item);
    if (!item->gameInfo)
        return;
    CheckSendClickEventToServer();
    CheckAddInnerInstallOtherAndClickEvent(*item);
    SendFavoriteTagEventToServer(*item->gameInfo);
    // Every tapped card goes to the offer wall, which keeps those of its own cards.
    PromotOfferWallList::AddOfferWallItem(item);
}

// With checkSendCondition false the view is only collected, so several cards can be added and
// leave together; they stay in the list until a later check lets a batch go.
void PromotSystemManagers::AddDisplayedEvent(PromotDetailFillItem* item, bool checkSendCondition) {
    if (!item)
        return;
    AddPromotEvents(currentDisplayedEventIds, *item);
    if (checkSendCondition)
        CheckSendDisplayedEventToServer();
}

void PromotSystemManagers::CheckSendClickEventToServer() {
    if (CheckSendPromotEventsToServer(currentClickEventIds, inSendingClickEventIds, nextSendClickEventTime,
                                      minSendEventOffsetTime))
        SendClickEventToServer();
}

void PromotSystemManagers::CheckSendDisplayedEventToServer() {
    if (CheckSendPromotEventsToServer(currentDisplayedEventIds, inSendingDisplayedEventIds, nextSendDisplayEventTime,
                                      minSendEventOffsetTime))
        SendDisplayedEventToServer();
}

// On true, inSending is filled and the next time is set, so the caller must start the request; on
// false nothing has changed. A batch still in flight blocks the next one however much time has
// passed, because its handlers work on the same inSending list.
bool PromotSystemManagers::CheckSendPromotEventsToServer(Records& collecting, Records& inSending, float& nextSendTime,
                                                         float spacing) {
    if (collecting.empty() || !inSending.empty() || nextSendTime > NowTime())
        return false;
    // The spacing counts from the start of this send, not from its answer, and applies after a
    // failure too. With a spacing of 10, a batch taken at 100 lets the next one go at 110 at the
    // earliest.
    nextSendTime = NowTime() + spacing;
    inSending = std::exchange(collecting, {});
    return true;
}

void PromotSystemManagers::SendClickEventToServer() {
    const Ref self(this);
    Send(ServerConnector::SendClickEvenst(
        inSendingClickEventIds,
        [self](auto result) {
            self->SendPromotEventsSuccess(self->inSendingClickEventIds, "SendClickEventSuccess", *result);
        },
        [self](const std::string& failInfo) {
            self->SendPromotEventsFail(self->currentClickEventIds, self->inSendingClickEventIds, "SendClickEventFail",
                                       failInfo);
        }));
}

void PromotSystemManagers::SendDisplayedEventToServer() {
    const Ref self(this);
    Send(ServerConnector::SendDisplayedEvenst(
        inSendingDisplayedEventIds,
        [self](auto result) {
            self->SendPromotEventsSuccess(self->inSendingDisplayedEventIds, "SendDisplayedEventSuccess", *result);
        },
        [self](const std::string& failInfo) {
            self->SendPromotEventsFail(self->currentDisplayedEventIds, self->inSendingDisplayedEventIds,
                                       "SendDisplayedEventFail", failInfo);
        }));
}

void PromotSystemManagers::SendPromotEventsSuccess(Records& inSending, std::string_view handler,
                                                   const PromotResponseBodyBaseMessage& result) {
    inSending.clear();
    PromotDebug::Log(fmt::format("{}:{}", handler, result.ToString()), *this);
}

void PromotSystemManagers::SendPromotEventsFail(Records& collecting, Records& inSending, std::string_view handler,
                                                std::string_view failInfo) {
    // The records go out with the next batch, after those collected meanwhile; none is dropped.
    std::ranges::move(inSending, std::back_inserter(collecting));
    // The moved-from records are still elements of the list, so it has to be cleared before
    // another batch is allowed.
    inSending.clear();
    PromotDebug::LogError(fmt::format("{}:{}", handler, failInfo), *this);
}

// Catches records that no new tap or view has pushed out. It waits one spacing longer than those
// do: with a spacing of 10 and a next send time of 100, a tap may send from 100 on, while this
// check acts only after 110.
void PromotSystemManagers::CheckAutoSendDelayEvents() {
    checkAutoSendTime = NowTime() - minSendEventOffsetTime;
    if (nextSendClickEventTime < checkAutoSendTime)
        CheckSendClickEventToServer();
    if (checkAutoSendTime > nextSendDisplayEventTime)
        CheckSendDisplayedEventToServer();
}

void PromotSystemManagers::CheckAddInnerInstallOtherAndClickEvent(const PromotDetailFillItem& item) {
    if (item.gameInfo)
        CheckAddInnerInstallOtherAndClickEvent(*item.gameInfo, "");
}

void PromotSystemManagers::CheckAddInnerInstallOtherAndClickEvent(const PromotResponseGameInfo& gameInfo,
                                                                  std::string_view broadcast_Id) {
    const std::string& clickedId = Text(gameInfo.game_id);
    const Record installRecord = Stored::CheckHasRecordInnerInstallOtherClickEvent(clickedId);
    // A game that was reported installed and has gone may be installed, and reported, again.
    const bool allowAddCheckInstallFlag =
        !installRecord || (installRecord->hasSendInnerInstallOther && !IsInstalled(Text(gameInfo.url)));
    PromotDebug::Log(fmt::format("CheckAddInnerInstallOtherAndClickEvent: GameID:({}), oldData:({}), "
                                 "allowAddCheckInstallFlag:({})",
                                 clickedId, ToText(installRecord != nullptr), ToText(allowAddCheckInstallFlag)));

    const bool special = promotGamesInfo.CheckIfInSpecialGameList(clickedId);
    // The ids depend on the case. With account A and game G in promotFlag, a tap on an ordinary
    // card gives A and an empty game id, a tap through a broadcast gives A and G, and a special
    // game gives an empty account id and G either way.
    const std::string accountId = special ? "" : Text(promotFlag.account_id);
    const std::string gameId = special || !broadcast_Id.empty() ? Text(promotFlag.game_id) : "";

    // A record whose install has not been reported yet is left as it is, so it keeps the ids of
    // the earlier tap. A reported one is refilled in place, which is why it needs an explicit
    // save.
    if (allowAddCheckInstallFlag) {
        if (installRecord) {
            installRecord->ResetValues(&gameInfo, accountId, gameId, broadcast_Id);
            Stored::SaveInnerInstallOtheRecordData();
        } else {
            Stored::AddInnerInstallOtherClickEvent(&gameInfo, accountId, gameId, broadcast_Id);
        }
    }

    // The first-click record is looked up by game id and reused. It is queued only if it is
    // unsent, not in flight and not waiting already, so quick repeated taps cannot report one
    // first click twice.
    Record firstClick = Stored::CheckHasRecordInnerFirstClickEvent(clickedId);
    if (!firstClick)
        firstClick = Stored::AddInnerFirstClickEvent(&gameInfo, accountId, gameId, broadcast_Id);
    if (!firstClick->hasSendInnerFirstClick && firstClick != nowSendFirstClickData &&
        !Contains(waitForSendFirstClickDatas, firstClick))
        waitForSendFirstClickDatas.push_back(firstClick);

    // A fresh record for each tap, apart from the stored ones, so a later reset of those cannot
    // alter a click that still waits.
    auto click = std::make_shared<InnerInstallOtherRecordData>();
    click->ResetValues(&gameInfo, accountId, gameId, broadcast_Id);
    waitForSendEachClickDatas.push_back(click);
}

// A broadcast that links a game with a non-empty id counts as a tap on that game and carries the
// broadcast id along; one without such a game is recorded under its own id, with no install record
// and no favourite tags.
void PromotSystemManagers::SendBroadcastClickEvent(const PromotResponseBroadcastInfo& broadcastInfo) {
    const bool linksGame =
        broadcastInfo.type_bool() && broadcastInfo.game && !Text(broadcastInfo.game->game_id).empty();
    if (!linksGame) {
        CheckAddBroadcastClickEvent(Text(broadcastInfo.id));
        return;
    }
    CheckAddInnerInstallOtherAndClickEvent(*broadcastInfo.game, Text(broadcastInfo.id));
    SendFavoriteTagEventToServer(*broadcastInfo.game);
}

// An unsent record is refreshed and saved again, while a sent one is left untouched and adds only
// to the click queue. That queue takes the stored record itself, once per tap, so one object may
// wait there several times.
void PromotSystemManagers::CheckAddBroadcastClickEvent(std::string_view broadcast_Id) {
    Record record = Stored::CheckHasRecordBroadcastFirstClickEvent(broadcast_Id);
    const bool allowAddCheckFlag = !record || !record->hasSendInnerFirstClick;
    PromotDebug::Log(fmt::format("CheckAddBroadcastClickkEvent: GameID:({}), oldData:({}), allowAddCheckFlag:({})",
                                 Text(promotFlag.game_id), ToText(record != nullptr), ToText(allowAddCheckFlag)));
    if (allowAddCheckFlag) {
        if (record) {
            record->ResetValues(nullptr, "", Text(promotFlag.game_id), broadcast_Id);
            Stored::SaveBroadcastFirstClickRecordData();
        } else {
            record = Stored::AddBroadcastFirstClickEvent(Text(promotFlag.game_id), broadcast_Id);
        }
    }

    if (!record->hasSendInnerFirstClick && record != nowSendFirstClickData &&
        !Contains(waitForSendFirstClickDatas, record))
        waitForSendFirstClickDatas.push_back(record);
    waitForSendEachClickDatas.push_back(record);
}

std::string PromotSystemManagers::ReportGameId(const InnerInstallOtherRecordData& data) {
    return data.GetSendGameId();
}

// Starts at most one request per call, and none while either kind is in flight. First clicks go
// ahead: with two of them and three clicks waiting, the clicks start only after both have been
// answered. A record leaves its queue before its request starts, so a failed click is not sent
// again.
void PromotSystemManagers::CheckSendFirstClickAndEachClickEvent() {
    if (nowSendFirstClickData || nowSendEachClickData)
        return;

    if (!waitForSendFirstClickDatas.empty()) {
        Record data = waitForSendFirstClickDatas.front();
        waitForSendFirstClickDatas.erase(waitForSendFirstClickDatas.begin());
        SendGameInnerFirstClickEvent(std::move(data));
    } else if (!waitForSendEachClickDatas.empty()) {
        Record data = waitForSendEachClickDatas.front();
        waitForSendEachClickDatas.erase(waitForSendEachClickDatas.begin());
        SendGameInnerEachClickEvent(std::move(data));
    }
}

void PromotSystemManagers::SendGameInnerFirstClickEvent(Record data) {
    nowSendFirstClickData = data;
    const Ref self(this);
    Send(ServerConnector::SendGameInnerFirstClickEvent(
        ReportGameId(*data), Text(data->promot_account_id), Text(data->promot_game_id), Text(data->promot_broadcast_id),
        [self, data](auto result) {
            data->hasSendInnerFirstClick = true;
            self->nowSendFirstClickData.reset();
            PromotDebug::Log("SendGameInnerFirstClickEventSuccess:" + result->ToString() +
                                 " -> Data:" + JsonCustom::ToJson(*data),
                             *self);
            // A record without a gameId is one of the broadcast records, which are saved
            // separately from the game ones.
            if (Text(data->gameId).empty())
                Stored::SaveBroadcastFirstClickRecordData();
            else
                Stored::SaveInnerFirstClickRecordData();
        },
        [self](const std::string& failInfo) {
            // Only logged: the tap has its own click report, and the record is queued again at the next tap.
            PromotDebug::LogError("SendGameInnerFirstClickEventFail:" + failInfo, *self);
            self->nowSendFirstClickData.reset();
        }));
}

void PromotSystemManagers::SendGameInnerEachClickEvent(Record data) {
    nowSendEachClickData = data;
    const Ref self(this);
    Send(ServerConnector::SendGameInnerEachClickEvent(
        ReportGameId(*data), Text(data->promot_account_id), Text(data->promot_game_id), Text(data->promot_broadcast_id),
        [self](auto result) {
            PromotDebug::Log("SendGameInnerEachClickEventSuccess:" + result->ToString(), *self);
            self->nowSendEachClickData.reset();
        },
        [self](const std::string& failInfo) {
            PromotDebug::LogError("SendGameInnerEachClickEventFail:" + failInfo, *self);
            self->nowSendEachClickData.reset();
        }));
}

// Takes the first stored record whose game is installed but not yet reported. A failure leaves the
// record's flag false, so unlike a click it stays due and a later call finds it again.
void PromotSystemManagers::CheckSendInnerInstallOtherEvent() {
    // One install report at a time: a slow server would otherwise count the same install twice.
    if (nowSendInstallOtherData)
        return;

    nextSendInnerInstallOtherEventTime = -1;
    const InnerInstallOtherRecordData::Records& records = Stored::GetInnerInstallOtherRecordData();
    const auto due = std::ranges::find_if(records, [this](const Record& record) {
        return !record->hasSendInnerInstallOther && IsInstalled(Text(record->gameUrl));
    });
    if (due == records.end())
        return;

    // The copied pointer keeps the record alive during the request, whatever happens to the list.
    const Record data = *due;
    nowSendInstallOtherData = data;
    nextSendInnerInstallOtherEventTime = NowTime() + installReportSpacing;
    const Ref self(this);
    Send(ServerConnector::SendGameInnerInstallOtherEvent(
        ReportGameId(*data), Text(data->promot_account_id), Text(data->promot_game_id), Text(data->promot_broadcast_id),
        [self](auto result) {
            PromotDebug::PrintMessage("SendInnerInstallOtherEventSuccess:" + result->ToString(), *self);
            // Takes the record and frees the slot in one step, so the next report may start
            // whichever way this handler ends.
            const Record sent = std::exchange(self->nowSendInstallOtherData, nullptr);
            if (!sent) {
                PromotDebug::PrintMessage("SendInnerInstallOtherEventSuccess. nowSendInstallOtherData shouldn't been "
                                          "null value",
                                          *self);
                return;
            }
            sent->hasSendInnerInstallOther = true;
            Stored::SaveInnerInstallOtheRecordData();
        },
        [self](const std::string& failInfo) {
            PromotDebug::LogError("SendInnerInstallOtherEventFail:" + failInfo, *self);
            self->nowSendInstallOtherData.reset();
        }));
}

// Each show is a request of its own, outside the batches; a failed one is logged and not sent
// again.
void PromotSystemManagers::SendBroadcastDisplayEvent(const PromotResponseBroadcastInfo& broadcastInfo) {
    const Ref self(this);
    Send(ServerConnector::SendBroadcastDisplayEvent(
        Text(promotFlag.game_id), Text(broadcastInfo.id),
        [self](auto result) { PromotDebug::Log("SendBroadcastDisplayEventSuccess:" + result->ToString(), *self); },
        [self](const std::string& failInfo) {
            PromotDebug::LogError("SendBroadcastDisplayEventEventFail:" + failInfo, *self);
        }));
}

// The tapped game's tags are sent under promotFlag's game id, not under the id of the tapped game.
// Without tags no request is made.
void PromotSystemManagers::SendFavoriteTagEventToServer(const PromotResponseGameInfoAndResource& gameInfo) {
    const std::vector<std::string> tags = gameInfo.GetTagIds();
    if (tags.empty()) {
        PromotDebug::Log(
            fmt::format("SendFavoriteTagEventToServer:, GameID:({}) didn't contain any tags ", Text(gameInfo.game_id)));
        return;
    }

    PromotDebug::PrintMessage(
        fmt::format("SendFavoriteTagEventToServer:, runging GameID:({})", Text(promotFlag.game_id)));
    const Ref self(this);
    Send(ServerConnector::SendGameFavoriteTagEventEvent(
        Text(promotFlag.game_id), tags,
        [self](auto result) { PromotDebug::PrintMessage("SendFavoriteTagEventSuccess:" + result->ToString(), *self); },
        [self](const std::string& failInfo) { PromotDebug::LogError("SendFavoriteTagEventFail:" + failInfo, *self); }));
}

} // namespace PromotSystem
