#pragma once

#include "engine/scene/reflection/describe.h"
#include "promotion/protocol/promot_types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PromotSystem {

struct PromotResponseGameInfo;

/// One click of the player on a promoted game or on a broadcast, kept between runs so that the server hears of the
/// first click, and of an install after a click, once.
struct InnerInstallOtherRecordData {
    /// Empty for a broadcast that leads to no game.
    Nullable<std::string> gameName;
    Nullable<std::string> gameId;
    /// The game's store link, by which it is checked for being installed.
    Nullable<std::string> gameUrl;
    /// The promoting account and game; empty for a broadcast click.
    Nullable<std::string> promot_account_id;
    Nullable<std::string> promot_game_id;
    /// Empty unless the click was on a broadcast.
    Nullable<std::string> promot_broadcast_id;
    /// The game that showed the broadcast.
    Nullable<std::string> showBroadcast_game_id;
    /// The server accepted the install after the click.
    bool hasSendInnerInstallOther = false;
    /// The server accepted the first click.
    bool hasSendInnerFirstClick = false;

    using Records = std::vector<std::shared_ptr<InnerInstallOtherRecordData>>;

    /// A click on the game, or on a broadcast when its id is not empty; the flags start cleared.
    void ResetValues(const PromotResponseGameInfo* game, std::string_view promotAccountId,
                     std::string_view promotGameId, std::string_view broadcastId);
    /// The game that the click's events name: the clicked one, or for a broadcast the one that showed it.
    std::string GetSendGameId() const;

    /// The first record of the list with exactly that id; none when there is none.
    static std::shared_ptr<InnerInstallOtherRecordData> CheckGetFromList_ByGameId(const Records& list,
                                                                                  std::string_view gameId);
    static std::shared_ptr<InnerInstallOtherRecordData> CheckGetFromList_ByBroadcastId(const Records& list,
                                                                                       std::string_view broadcastId);
    static std::shared_ptr<InnerInstallOtherRecordData>
    ChecGetFromList(const Records& list, const std::function<bool(const InnerInstallOtherRecordData&)>& test);

    DESCRIBE_RECORD(InnerInstallOtherRecordData, gameName, gameId, gameUrl, promot_account_id, promot_game_id,
                    promot_broadcast_id, showBroadcast_game_id, hasSendInnerInstallOther, hasSendInnerFirstClick)
};

} // namespace PromotSystem
