/*
 * Fills a click record from either a game click or a broadcast click, and finds records in a list
 * by id. Whether the broadcast id is empty decides which fields are filled, and the same test
 * later picks the game id to send.
 */
#include "promotion/platform/inner_install_other_record_data.h"

#include "promotion/protocol/promot_game_records.h"

#include <algorithm>

namespace PromotSystem {

void InnerInstallOtherRecordData::ResetValues(const PromotResponseGameInfo* game, std::string_view promotAccountId,
                                              std::string_view promotGameId, std::string_view broadcastId) {
    // A game without an id counts as no game: its name and link are dropped too.
    const bool hasGame = game && !game->game_id.value_or("").empty();
    gameId = hasGame ? *game->game_id : "";
    gameName = hasGame ? game->name.value_or("") : "";
    gameUrl = hasGame ? game->url.value_or("") : "";
    hasSendInnerInstallOther = hasSendInnerFirstClick = false;

    const bool fromBroadcast = !broadcastId.empty();
    showBroadcast_game_id = fromBroadcast ? promotGameId : "";
    promot_account_id = fromBroadcast ? "" : promotAccountId;
    promot_game_id = fromBroadcast ? "" : promotGameId;
    promot_broadcast_id = broadcastId;
}

std::string InnerInstallOtherRecordData::GetSendGameId() const {
    // A click with broadcast "b1" shown by game "g7" gives "g7"; without a broadcast, a click on
    // "g2" gives "g2".
    return promot_broadcast_id.value_or("").empty() ? gameId.value_or("") : showBroadcast_game_id.value_or("");
}

std::shared_ptr<InnerInstallOtherRecordData>
InnerInstallOtherRecordData::CheckGetFromList_ByGameId(const Records& list, std::string_view wanted) {
    return ChecGetFromList(list, [&](const InnerInstallOtherRecordData& record) { return record.gameId == wanted; });
}

std::shared_ptr<InnerInstallOtherRecordData>
InnerInstallOtherRecordData::CheckGetFromList_ByBroadcastId(const Records& list, std::string_view wanted) {
    return ChecGetFromList(
        list, [&](const InnerInstallOtherRecordData& record) { return record.promot_broadcast_id == wanted; });
}

std::shared_ptr<InnerInstallOtherRecordData>
InnerInstallOtherRecordData::ChecGetFromList(const Records& list,
                                             const std::function<bool(const InnerInstallOtherRecordData&)>& test) {
    // Null entries are skipped before the test runs. The result shares the record with the list,
    // so changing its flags changes the list's record as well.
    const auto found = std::ranges::find_if(list, [&](const auto& record) { return record && test(*record); });
    return found == list.end() ? nullptr : *found;
}

} // namespace PromotSystem
