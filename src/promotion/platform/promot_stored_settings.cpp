/*
 * Keeps flags and three lists of click records in the stored settings, with one copy of each list
 * in memory per run. Reads and saves of a list both go through its getter, which loads the stored
 * text on first use. An add appends a new record and writes the whole list back at once. Records
 * are held by shared pointers, so a caller can keep one, change its flags and then call the
 * matching save.
 */
#include "promotion/platform/promot_stored_settings.h"

#include "engine/core/per_run.h"
#include "engine/core/text.h"

#include <algorithm>

namespace PromotSystem {
namespace {

using Records = PromotStoredSettings::Records;

// An unset list has not been asked for yet, while a set but empty one may simply have no records;
// the key list tells whether the empty one was really read.
struct Loaded {
    /// Keys read in this run.
    std::vector<std::string> initedListPrefsKeys;
    std::optional<Records> innerInstallOtherRecordDatas;
    std::optional<Records> innerFirstClickRecordList;
    std::optional<Records> broadcastFirstClickRecordDatas;
};

engine::PerRun<Loaded> loaded;

// Copies the records out of their pointers for writing as JSON, leaving out null entries.
std::vector<InnerInstallOtherRecordData> Plain(const Records& records) {
    std::vector<InnerInstallOtherRecordData> plain;
    for (const std::shared_ptr<InnerInstallOtherRecordData>& record : records)
        if (record)
            plain.push_back(*record);
    return plain;
}

std::shared_ptr<InnerInstallOtherRecordData> Click(const PromotResponseGameInfo* game, std::string_view promotAccountId,
                                                   std::string_view promotGameId, std::string_view broadcastId) {
    const auto record = std::make_shared<InnerInstallOtherRecordData>();
    record->ResetValues(game, promotAccountId, promotGameId, broadcastId);
    return record;
}

} // namespace

using engine::StoredSettings;
using Record = InnerInstallOtherRecordData;

bool PromotStoredSettings::GetBool(std::string_view key, bool fallback) {
    // The fallback goes through the same parsing as a stored text. Trimming and lower-casing make
    // " True " read true, while "1" reads false.
    const std::string text = engine::ToLower(engine::Trim(StoredSettings::Text(key, engine::ToText(fallback))));
    return text == "true";
}

void PromotStoredSettings::SetBool(std::string_view key, bool value) {
    StoredSettings::SetText(key, engine::ToText(value));
}

bool PromotStoredSettings::hasSendInstalledEvent() {
    return GetBool(hasSendInstallEventKey, false);
}

void PromotStoredSettings::hasSendInstalledEvent(bool value) {
    SetBool(hasSendInstallEventKey, value);
}

bool PromotStoredSettings::IsLoaded(std::string_view key) {
    return std::ranges::find(loaded->initedListPrefsKeys, key) != loaded->initedListPrefsKeys.end();
}

void PromotStoredSettings::MarkLoaded(std::string_view key) {
    if (!IsLoaded(key))
        loaded->initedListPrefsKeys.emplace_back(key);
}

Records& PromotStoredSettings::LoadRecords(std::string_view key, std::optional<Records>& records) {
    // Reading marks the key even when nothing is stored. So for an absent key the first call sets
    // an empty list, and the second finds it empty but already read and leaves the storage alone.
    if (!records || (records->empty() && !IsLoaded(key))) {
        records.emplace();
        // Each record moves into its own shared object, so pointers handed out stay valid when the
        // vector grows.
        for (Record& record : GetListValue<Record>(key))
            records->push_back(std::make_shared<Record>(std::move(record)));
    }
    return *records;
}

Records& PromotStoredSettings::GetInnerInstallOtherRecordData() {
    return LoadRecords(innerInstallOtherKey, loaded->innerInstallOtherRecordDatas);
}

std::shared_ptr<Record> PromotStoredSettings::CheckHasRecordInnerInstallOtherClickEvent(std::string_view gameId) {
    return Record::CheckGetFromList_ByGameId(GetInnerInstallOtherRecordData(), gameId);
}

// Appends without looking for an earlier click on the same game;
// CheckHasRecordInnerInstallOtherClickEvent answers that beforehand.
void PromotStoredSettings::AddInnerInstallOtherClickEvent(const PromotResponseGameInfo* game,
                                                          std::string_view promotAccountId,
                                                          std::string_view promotGameId, std::string_view broadcastId) {
    GetInnerInstallOtherRecordData().push_back(Click(game, promotAccountId, promotGameId, broadcastId));
    SaveInnerInstallOtheRecordData();
}

void PromotStoredSettings::SaveInnerInstallOtheRecordData() {
    // Going through the getter loads the stored list first, so a save before any read writes back
    // the stored clicks instead of an empty list.
    SetListValue(innerInstallOtherKey, Plain(GetInnerInstallOtherRecordData()));
}

Records& PromotStoredSettings::GetInnerFirstClickRecordData() {
    return LoadRecords(innerFirstClickKey, loaded->innerFirstClickRecordList);
}

std::shared_ptr<Record> PromotStoredSettings::CheckHasRecordInnerFirstClickEvent(std::string_view gameId) {
    return Record::CheckGetFromList_ByGameId(GetInnerFirstClickRecordData(), gameId);
}

std::shared_ptr<Record> PromotStoredSettings::AddInnerFirstClickEvent(const PromotResponseGameInfo* game,
                                                                      std::string_view promotAccountId,
                                                                      std::string_view promotGameId,
                                                                      std::string_view broadcastId) {
    const std::shared_ptr<Record> record = Click(game, promotAccountId, promotGameId, broadcastId);
    GetInnerFirstClickRecordData().push_back(record);
    SaveInnerFirstClickRecordData();
    // This is the record held by the list. A flag changed on it is stored only by the next
    // SaveInnerFirstClickRecordData, since the save above ran before the change.
    return record;
}

void PromotStoredSettings::SaveInnerFirstClickRecordData() {
    SetListValue(innerFirstClickKey, Plain(GetInnerFirstClickRecordData()));
}

Records& PromotStoredSettings::GetBroadcastFirstClickRecordData() {
    return LoadRecords(broadcastFirstClickKey, loaded->broadcastFirstClickRecordDatas);
}

// An empty id would match any record whose broadcast id is empty, so pass the id of a real
// broadcast.
std::shared_ptr<Record> PromotStoredSettings::CheckHasRecordBroadcastFirstClickEvent(std::string_view broadcastId) {
    return Record::CheckGetFromList_ByBroadcastId(GetBroadcastFirstClickRecordData(), broadcastId);
}

std::shared_ptr<Record> PromotStoredSettings::AddBroadcastFirstClickEvent(std::string_view showGameId,
                                                                          std::string_view broadcastId) {
    // With no game, the three game fields become empty. The showing game goes in as the promoting
    // one, and the non-empty broadcast id moves it: "g7" with "b1" ends up in
    // showBroadcast_game_id, which GetSendGameId then returns.
    const std::shared_ptr<Record> record = Click(nullptr, "", showGameId, broadcastId);
    GetBroadcastFirstClickRecordData().push_back(record);
    SaveBroadcastFirstClickRecordData();
    return record;
}

void PromotStoredSettings::SaveBroadcastFirstClickRecordData() {
    // Rewrites the whole list under its key, so a flag changed on any of its records is stored
    // along with the rest.
    SetListValue(broadcastFirstClickKey, Plain(GetBroadcastFirstClickRecordData()));
}

} // namespace PromotSystem
