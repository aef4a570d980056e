/*
 * Checks the shipped game data, the stored changes laid over it, and the reaction to bad values or
 * files. Records are fetched by key, and a changed field is written to StoredSettings under the
 * record key, an underscore and the field name. Restart() begins a new run in which the data is
 * loaded again while stored settings remain. Errors are collected as they occur and picked up with
 * TakeError.
 */
#include "engine/storage/stored_settings.h"
#include "foundation/data/main.h"
#include "foundation/data/mode_info.h"
#include "support/engine_test.h"

using namespace engine;
using Data = GameDataExtensions;
using GameDataTest = EngineTest;

TEST_F(GameDataTest, TheShippedFileGivesANewPlayerAPlayableCareer) {
    const auto levels = Data::GetDataList<LevelDataRecord>();
    ASSERT_EQ(levels.size(), 20u);
    for (int number = 1; const auto& level : levels) {
        EXPECT_EQ(level->Key(), Main::GetLevelDataKey(number));
        // The increment sits in this check, so the key check that uses the same number has to come
        // before it.
        EXPECT_EQ(level->isunlcok, number++ == 1);
        EXPECT_TRUE(level->isCompleted && level->weather >= 1 && level->weather <= 4) << level->Key();
        EXPECT_TRUE(level->Time > level->g3st && level->g3st > level->g2st && level->g2st > level->g1st)
            << level->Key();
    }

    for (const auto& bus : Data::GetDataList<CarRecord>()) {
        EXPECT_EQ(bus->isunlcok, bus->Key() == Main::Sington()->GetUserData()->nowcar.Get());
        EXPECT_TRUE(bus->nowpaint->isunlcok && bus->nowwheel->isunlcok) << bus->Key();
        // The limits have to hold after five upgrades, each adding speedAdd or handlAdd to the
        // base value.
        EXPECT_TRUE(bus->speed + 5 * bus->speedAdd <= 150 && bus->handl + 5 * bus->handlAdd <= 60) << bus->Key();
    }
    EXPECT_EQ(Data::GetKeysList<ItemRecord>().size(), 120u);
}

TEST_F(GameDataTest, OnlyChangedFieldsAreStoredAndTheyOutliveTheRun) {
    const auto bus = Data::Fetch<CarRecord>("car2");
    const auto twin = Data::Fetch<CarRecord>("car2");
    // Assigning a field the value it already has must store nothing, which is why nowLevel is
    // missing from the entries expected below.
    bus->nowLevel = bus->nowLevel;
    bus->nowpaint = bus->paint_list.Get()[2];
    bus->nowpaint->isunlcok = true;
    EXPECT_EQ(StoredSettings::All(),
              (StoredSettings::Entries{{"car2_nowpaint", "car2_Paint3"}, {"car2_Paint3_isunlcok", 1}}));
    // The twin was fetched separately before the change and keeps its own paint, so a change does
    // not reach records already handed out.
    EXPECT_EQ(twin->nowpaint->Key(), "car2_Paint1");

    Restart();
    const auto again = Data::Fetch<CarRecord>("car2");
    EXPECT_EQ(again->nowpaint->Key(), "car2_Paint3");
    EXPECT_TRUE(again->nowpaint->isunlcok);

    // A reset removes the stored entry as well, so the value from the data file shows again.
    again->Reset_nowpaint();
    EXPECT_EQ(again->nowpaint->Key(), "car2_Paint1");
    EXPECT_FALSE(StoredSettings::Has("car2_nowpaint"));
}

TEST_F(GameDataTest, OddStoredValuesDoNoHarm) {
    StoredSettings::SetText("car1_isunlcok", "yes");
    // No record has the key "square", so the field yields an empty record and an error instead of
    // a null reference.
    StoredSettings::SetText("car1_nowwheel", "square");
    const auto bus = Data::Fetch<CarRecord>("car1");
    EXPECT_TRUE(bus->isunlcok);
    EXPECT_TRUE(Data::IsNullOrEmpty(bus->nowwheel.Get()));
    EXPECT_TRUE(TakeError("Null Item Of Target Key: (ItemRecord).(square)"));

    bus->nowwheel->isunlcok = true;
    EXPECT_EQ(StoredSettings::All().size(), 2u) << "the empty record stores nothing";
}

TEST_F(GameDataTest, HugeStoredAmountsStopAtTheirLimitsRatherThanTurnNegative) {
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    StoredSettings::SetInt("UserData_money", most - 10);
    const auto user = Main::Sington()->GetUserData();
    // The plain sum would pass the largest int by 490; it has to stop there, as the subtraction
    // below stops at the smallest.
    user->money += 500;
    EXPECT_EQ(user->money, most);
    user->money = least + 10;
    user->money -= 500;
    EXPECT_EQ(user->money, least);

    // There is no int after this one, so working out the next level number must not wrap round to
    // a negative key.
    user->nowlevel = most;
    EXPECT_TRUE(Main::Sington()->IsLastLevel());
    EXPECT_TRUE(Data::IsNullOrEmpty(Main::Sington()->GetNextLevelData()));
    TakeError("level");
}

TEST_F(GameDataTest, AMistakeInTheFileIsReportedOnceWithItsLine) {
    for (const char* section :
         {"{schema: Bus, records: {a: {}}}", "{schema: Car, records: {a: {mony: 1}}}",
          "{schema: Car, records: {a: {money: much}}}", "{schema: Car, records: {a: {nowpaint: a}}}"}) {
        WriteContent("data/gde_data.yaml", std::string("\n- ") + section);
        Restart();
        EXPECT_TRUE(Data::GetDataList<CarRecord>().empty());
        EXPECT_TRUE(Data::GetKeysList("Bus").empty());
        EXPECT_TRUE(TakeError("gde_data.yaml:2")) << section;
        EXPECT_TRUE(TakeError("Error initializing!"));
    }
    // Four faulty files give four messages although both getters ask for data in each round, so a
    // failed load is not tried again within a run.
    EXPECT_EQ(Logged("Error initializing!"), 4);
}

TEST_F(GameDataTest, AMissingFileIsNamedAndLeavesEveryRecordEmpty) {
    Resources::SetFolders({});
    EXPECT_TRUE(Data::IsNullOrEmpty(Main::Sington()->GetUserData()));
    EXPECT_TRUE(TakeError("There is no data file data/gde_data.yaml"));
    EXPECT_TRUE(TakeError("Error initializing!"));
    EXPECT_TRUE(TakeError("Null Item Of Target Key: (UserDataRecord).(UserData)"));
}

TEST_F(GameDataTest, ALevelCanBeSkippedOnlyInTheCareerAndToALockedLevel) {
    const Ref<Main> main = Main::Sington();
    EXPECT_TRUE(main->CanShowSkipLevelButton());
    ModeInfo::GetSington()->SetIsFreeMode(true);
    EXPECT_FALSE(main->CanShowSkipLevelButton());
    ModeInfo::GetSington()->SetIsFreeMode(false);
    main->SetNextLevelUnlock();
    EXPECT_FALSE(main->CanShowSkipLevelButton() || main->IsLastLevel());

    // The shipped file ends at level 20, so unlocking the next one looks for level21 and reports
    // it.
    main->GetUserData()->nowlevel = 20;
    main->SetNextLevelUnlock();
    EXPECT_TRUE(main->IsLastLevel() && !main->CanShowSkipLevelButton());
    EXPECT_TRUE(TakeError("level21"));
}

TEST_F(GameDataTest, ThePlayModeIsResetOnTheFirstRunOnly) {
    // The first round sees the mode reset once frames run; after Restart() the second round sees
    // the same setting kept.
    for (bool survives : {false, true}) {
        ModeInfo::GetSington()->SetIsFreeMode(true);
        Frames();
        EXPECT_EQ(ModeInfo::GetSington()->IsInFreeMode(), survives);
        Restart();
    }
}
