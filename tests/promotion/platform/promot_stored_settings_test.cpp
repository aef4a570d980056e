/*
 * Exercises the flags and click records that are kept as text in StoredSettings, under keys that
 * begin with "PromotSystem.". The tests write through PromotStoredSettings, then either read the
 * raw text back to pin its form, or call Frames() and Restart() and look the values up again, as a
 * later run would. Records are handed out as shared pointers into lists held in memory, so a
 * change to a record reaches the stored text only once its list is saved. Stored text that is no
 * valid list must end as an empty list that can be filled again.
 */
#include "promotion/platform/promot_stored_settings.h"
#include "promotion/protocol/promot_game_records.h"

#include "engine/storage/stored_settings.h"
#include "support/engine_test.h"

#include <optional>

using namespace PromotSystem;
using engine::StoredSettings;

namespace {

using StoredFlags = EngineTest;

// The fallback counts only while the key is absent. Every row with a stored text has a fallback
// opposite to the expected value, so a reader that gave up and returned the fallback would fail:
// "1" with fallback true must still read as false. Case and surrounding blanks are ignored, as "
// tRUE\t" shows.
TEST_F(StoredFlags, ReadTheWordsTrueAndFalseOnly) {
    const struct {
        // An absent key and an empty text differ: with fallback true, the first reads as true and
        // the second as false.
        std::optional<std::string> stored;
        bool fallback, read;
    } cases[] = {
        {std::nullopt, true, true}, {std::nullopt, false, false}, {"True", false, true},
        {"true", false, true},      {" tRUE\t", false, true},     {"False", true, false},
        {"1", true, false},         {"yes", true, false},         {"", true, false},
    };
    for (const auto& row : cases) {
        // All rows share one key, so an absent row has to remove it; merely skipping the write
        // would leave the text of an earlier row in place.
        if (row.stored)
            StoredSettings::SetText("PromotSystem.Flag", *row.stored);
        else
            StoredSettings::Remove("PromotSystem.Flag");
        EXPECT_EQ(PromotStoredSettings::GetBool("PromotSystem.Flag", row.fallback), row.read)
            << row.stored.value_or("absent");
    }
}

// The call without an argument reads the flag and the call with one writes it. The stored word is
// "True", with a capital, which GetBool reads back after the restart.
TEST_F(StoredFlags, KeepTheInstallReportAcrossRuns) {
    EXPECT_FALSE(PromotStoredSettings::hasSendInstalledEvent());
    PromotStoredSettings::hasSendInstalledEvent(true);
    Frames();
    Restart();
    EXPECT_EQ(StoredSettings::Text("PromotSystem.HasSendInstallEvent"), "True");
    EXPECT_TRUE(PromotStoredSettings::hasSendInstalledEvent());

    // Lowering the flag stores the word "False"; it does not remove the key.
    PromotStoredSettings::hasSendInstalledEvent(false);
    EXPECT_EQ(StoredSettings::Text("PromotSystem.HasSendInstallEvent"), "False");
}

} // namespace

namespace {

using Record = InnerInstallOtherRecordData;

PromotResponseGameInfo Game(std::string id) {
    PromotResponseGameInfo game;
    game.game_id = id;
    game.name = "Game " + id;
    game.url = "market://details?id=org.example." + id;
    return game;
}

using StoredClicks = EngineTest;

// An empty broadcast id fills the account and promot_game_id, and GetSendGameId() gives the
// clicked game. With broadcast "b7" those two stay empty, "own" moves to showBroadcast_game_id,
// and GetSendGameId() gives "own" although gameId is still "g1".
TEST_F(StoredClicks, RecordTheClickedGameOrTheBroadcastsShowingGame) {
    const PromotResponseGameInfo game = Game("g1");
    const PromotResponseGameInfo noId = Game("");
    const struct {
        const PromotResponseGameInfo* game;
        std::string broadcast;
        std::string gameId, account, promotGame, shownBy, sendGameId;
    } cases[] = {
        {&game, "", "g1", "acc", "own", "", "g1"},
        {&noId, "", "", "acc", "own", "", ""},
        {nullptr, "", "", "acc", "own", "", ""},
        {&game, "b7", "g1", "", "", "own", "own"},
    };
    for (const auto& row : cases) {
        Record record;
        // Both flags are raised first, so the last check of the loop proves that ResetValues
        // lowers them.
        record.hasSendInnerFirstClick = record.hasSendInnerInstallOther = true;
        record.ResetValues(row.game, "acc", "own", row.broadcast);
        EXPECT_EQ(record.gameId, row.gameId);
        // The url goes with the id: a game whose id is empty leaves the record's url empty too,
        // though it has one of its own.
        EXPECT_EQ(record.gameUrl, row.gameId.empty() ? "" : *game.url);
        EXPECT_EQ(record.promot_account_id, row.account);
        EXPECT_EQ(record.promot_game_id, row.promotGame);
        EXPECT_EQ(record.showBroadcast_game_id, row.shownBy);
        EXPECT_EQ(record.promot_broadcast_id, row.broadcast);
        EXPECT_EQ(record.GetSendGameId(), row.sendGameId);
        EXPECT_FALSE(record.hasSendInnerFirstClick || record.hasSendInnerInstallOther);
    }
}

TEST_F(StoredClicks, SurviveARestartWithTheirFlags) {
    const PromotResponseGameInfo game = Game("g1");
    const std::shared_ptr<Record> first = PromotStoredSettings::AddInnerFirstClickEvent(&game, "acc", "own", "");
    PromotStoredSettings::AddInnerInstallOtherClickEvent(&game, "acc", "own", "");
    PromotStoredSettings::AddBroadcastFirstClickEvent("own", "b7");
    // Pins the whole text, with field names, their order and the empty strings that are written
    // out. Renaming a field changes what a later run has to read back.
    EXPECT_EQ(StoredSettings::Text("PromotSystem.BroadcastFirstClickRecordDatas"),
              R"([{"gameName":"","gameId":"","gameUrl":"","promot_account_id":"","promot_game_id":"",)"
              R"("promot_broadcast_id":"b7","showBroadcast_game_id":"own","hasSendInnerInstallOther":false,)"
              R"("hasSendInnerFirstClick":false}])");
    // The returned pointer is the list's own record, so raising the flag here and saving
    // afterwards is enough to store it.
    first->hasSendInnerFirstClick = true;
    PromotStoredSettings::SaveInnerFirstClickRecordData();
    Frames();
    Restart();

    const std::shared_ptr<Record> click = PromotStoredSettings::CheckHasRecordInnerFirstClickEvent("g1");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->gameName, "Game g1");
    EXPECT_EQ(click->promot_account_id, "acc");
    EXPECT_TRUE(click->hasSendInnerFirstClick);
    // Two lookups of one id give the same object, not two copies.
    EXPECT_EQ(PromotStoredSettings::CheckHasRecordInnerFirstClickEvent("g1"), click);
    EXPECT_FALSE(PromotStoredSettings::CheckHasRecordInnerFirstClickEvent("g2"));

    ASSERT_TRUE(PromotStoredSettings::CheckHasRecordInnerInstallOtherClickEvent("g1"));
    EXPECT_FALSE(PromotStoredSettings::CheckHasRecordInnerInstallOtherClickEvent("g1")->hasSendInnerInstallOther);
    const std::shared_ptr<Record> broadcast = PromotStoredSettings::CheckHasRecordBroadcastFirstClickEvent("b7");
    ASSERT_TRUE(broadcast);
    EXPECT_EQ(broadcast->GetSendGameId(), "own");
    EXPECT_EQ(broadcast->gameId, "");
}

// The texts fail in different ways: no JSON, an object in place of a list, and lists with a wrong
// element or field type. Each logs an error and leaves the list empty, and the next added record
// replaces the bad text with a proper list.
TEST_F(StoredClicks, StartAfreshFromAStoredTextThatIsNoList) {
    for (const char* junk : {"not json", "{}", "[1]", "[{\"gameId\":5}]", "[[]]"}) {
        StoredSettings::SetText("PromotSystem.InnerFirstClickRecordDatas", junk);
        Frames();
        Restart();
        EXPECT_TRUE(PromotStoredSettings::GetInnerFirstClickRecordData().empty()) << junk;
        EXPECT_TRUE(TakeError("Json To ")) << junk;

        const PromotResponseGameInfo game = Game("g1");
        PromotStoredSettings::AddInnerFirstClickEvent(&game, "acc", "own", "");
        EXPECT_THAT(StoredSettings::Text("PromotSystem.InnerFirstClickRecordDatas"), testing::StartsWith("[{")) << junk;
    }
}

TEST_F(StoredClicks, LoadAListOnceARun) {
    const PromotResponseGameInfo game = Game("g1");
    PromotStoredSettings::AddInnerFirstClickEvent(&game, "acc", "own", "");
    const std::string key(PromotStoredSettings::innerFirstClickKey);
    Frames();
    Restart();

    // The list is present though empty, so it is the first call of the run that fills it, not a
    // missing value.
    std::optional<std::vector<Record>> list = std::vector<Record>();
    PromotStoredSettings::GetListValue(key, list);
    EXPECT_EQ(list->size(), 1u);

    // The key has been loaded in this run, so a present list is left as it is, even when empty.
    // Only a list without a value, as after the reset() below, is read from the stored text again.
    list->clear();
    PromotStoredSettings::GetListValue(key, list);
    EXPECT_TRUE(list->empty());

    list.reset();
    PromotStoredSettings::GetListValue(key, list);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 1u);
}

} // namespace
