#pragma once

#include "engine/storage/stored_settings.h"
#include "promotion/platform/inner_install_other_record_data.h"
#include "promotion/protocol/json_custom.h"

#include <optional>
#include <string_view>

namespace PromotSystem {

/// What the cross-promotion client remembers between runs, under keys that begin with "PromotSystem.": whether this
/// game's install was reported, the clicks on other games and broadcasts, and the offer wall's history. Flags are
/// stored as the texts "True" and "False".
class PromotStoredSettings {
public:
    using Records = InnerInstallOtherRecordData::Records;

    static constexpr std::string_view hasSendInstallEventKey = "PromotSystem.HasSendInstallEvent";
    static constexpr std::string_view innerInstallOtherKey = "PromotSystem.InnerInstallOtherRecordDatas";
    static constexpr std::string_view innerFirstClickKey = "PromotSystem.InnerFirstClickRecordDatas";
    static constexpr std::string_view broadcastFirstClickKey = "PromotSystem.BroadcastFirstClickRecordDatas";
    static constexpr std::string_view offerWallClickHistoryKey = "PromotSystem.OfferWallClickHistory";
    static constexpr std::string_view offerWallRewardHistoryKey = "PromotSystem.OfferWallRewardHistory";

    /// A stored text that is no flag reads false, whatever the fallback.
    static bool GetBool(std::string_view key, bool fallback);
    static void SetBool(std::string_view key, bool value);

    /// The promotion server has accepted this game's install.
    static bool hasSendInstalledEvent();
    static void hasSendInstalledEvent(bool value);

    /// A stored JSON list of records; empty when the key is absent or its text is no such list.
    template <class T>
    static std::vector<T> GetListValue(std::string_view key);
    /// Loads the list when it is missing, or when it is empty and the key has not been read in this run.
    template <class T>
    static void GetListValue(std::string_view key, std::optional<std::vector<T>>& list);
    template <class T>
    static void SetListValue(std::string_view key, const std::vector<T>& list);

    // The three lists of clicks. Each is loaded once and is then the one copy that every caller edits in place;
    // an add saves at once, and a caller that changes a record's flags saves after.

    /// Clicks waiting for, or done with, the install-after-click event.
    static Records& GetInnerInstallOtherRecordData();
    static std::shared_ptr<InnerInstallOtherRecordData>
    CheckHasRecordInnerInstallOtherClickEvent(std::string_view gameId);
    static void AddInnerInstallOtherClickEvent(const PromotResponseGameInfo* game, std::string_view promotAccountId,
                                               std::string_view promotGameId, std::string_view broadcastId);
    static void SaveInnerInstallOtheRecordData();

    /// First clicks on games.
    static Records& GetInnerFirstClickRecordData();
    static std::shared_ptr<InnerInstallOtherRecordData> CheckHasRecordInnerFirstClickEvent(std::string_view gameId);
    static std::shared_ptr<InnerInstallOtherRecordData> AddInnerFirstClickEvent(const PromotResponseGameInfo* game,
                                                                                std::string_view promotAccountId,
                                                                                std::string_view promotGameId,
                                                                                std::string_view broadcastId);
    static void SaveInnerFirstClickRecordData();

    /// First clicks on broadcasts.
    static Records& GetBroadcastFirstClickRecordData();
    static std::shared_ptr<InnerInstallOtherRecordData>
    CheckHasRecordBroadcastFirstClickEvent(std::string_view broadcastId);
    static std::shared_ptr<InnerInstallOtherRecordData> AddBroadcastFirstClickEvent(std::string_view showGameId,
                                                                                    std::string_view broadcastId);
    static void SaveBroadcastFirstClickRecordData();

private:
    /// Whether the key has been read in this run.
    static bool IsLoaded(std::string_view key);
    static void MarkLoaded(std::string_view key);
    /// Loads one list of clicks into its one copy.
    static Records& LoadRecords(std::string_view key, std::optional<Records>& records);
};

template <class T>
std::vector<T> PromotStoredSettings::GetListValue(std::string_view key) {
    MarkLoaded(key);
    if (!engine::StoredSettings::Has(key))
        return {};
    try {
        if (const std::shared_ptr<std::vector<T>> list =
                JsonCustom::ToObject<std::vector<T>>(engine::StoredSettings::Text(key)))
            return std::move(*list);
    } catch (const std::exception& failure) {
        PromotDebug::LogError(fmt::format("GetListValue {} --> {}", key, failure.what()));
    }
    return {};
}

template <class T>
void PromotStoredSettings::GetListValue(std::string_view key, std::optional<std::vector<T>>& list) {
    if (!list || (list->empty() && !IsLoaded(key)))
        list = GetListValue<T>(key);
}

template <class T>
void PromotStoredSettings::SetListValue(std::string_view key, const std::vector<T>& list) {
    engine::StoredSettings::SetText(key, JsonCustom::ToJson(list));
}

} // namespace PromotSystem
