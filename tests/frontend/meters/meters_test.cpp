/*
 * Checks the meters that refill fuel and lives over time, with the game open or closed, and the
 * fuel a running bus burns. Tests set a wall clock, start OilAdder and PPAdder, reopen the game at
 * a later time and compare what was added with the wait that is left. The text form of a countdown
 * is checked on its own.
 */
#include "frontend/economy_test.h"
#include "frontend/meters/countdown_text.h"
#include "frontend/meters/oil_adder.h"
#include "frontend/meters/pp_adder.h"

using namespace engine;

namespace {

class Meters : public EconomyTest {
public:
    /// With an empty tank and no life, and a minute to wait for each unit of either.
    void BeginEmptyAt(std::string_view time) {
        // Cleared before reopening, so the new run cannot pick up due times from the case before.
        StoredSettings::RemoveAll();
        ReopenAt(time);
        User().gameOil = 0;
        User().gamePP = 0;
        // The fuel time covers a whole tank of 100 units, so 6000 s is 60 s a unit. The life time
        // is already per life.
        User().oilAddTime = 6000;
        User().ppAddTime = 60;
        RunMeters();
    }

    void RunMeters() {
        // Asking for the singletons is what brings the meters to life, so this must be repeated
        // after each reopening.
        OilAdder::GetSington();
        PPAdder::GetSington();
        Frames(2);
    }
};

TEST_F(Meters, CatchUpWithTheTimeThatTheGameWasClosed) {
    struct Case {
        const char *what, *closed, *opened;
        int units;
        float nextIn;
    };
    // The first unit is due 60 s after closing, and units are counted from there. At 12:03:30 it
    // is 150 s overdue, and 150 / 60 gives 2. An overdue of 30 s still gives 1. After a catch-up a
    // whole wait of 60 s begins, and a clock set back gives nothing and also starts a whole wait.
    for (const Case& c : {Case{"too soon", "2027-03-10T12:00:00", "2027-03-10T12:00:45", 0, 15},
                          Case{"just due", "2027-03-10T12:00:00", "2027-03-10T12:01:30", 1, 60},
                          Case{"150 s overdue", "2027-03-10T12:00:00", "2027-03-10T12:03:30", 2, 60},
                          Case{"overnight", "2027-03-10T22:00:00", "2027-03-11T08:00:00", 599, 60},
                          Case{"over New Year", "2027-12-31T23:57:00", "2028-01-01T00:03:00", 5, 60},
                          Case{"after a leap year", "2028-12-31T23:57:00", "2029-01-01T00:03:00", 5, 60},
                          Case{"due after New Year", "2027-12-31T23:59:50", "2028-01-01T00:00:10", 0, 40},
                          Case{"clock set back", "2027-03-10T12:00:00", "2027-03-10T09:00:00", 0, 60}}) {
        SCOPED_TRACE(c.what);
        BeginEmptyAt(c.closed);
        ReopenAt(c.opened);
        RunMeters();

        EXPECT_EQ(Fuel(), std::min(c.units, 100));
        EXPECT_EQ(StoredSettings::Int("playerLife"), std::min(c.units, 10));
        EXPECT_EQ(PPAdder::GetSington()->nowLifeWaitTime, c.nextIn);
        // Time until the tank is full: after one unit it is 99 * 60 + 60 = 6000 s, and for a full
        // tank it is 0.
        EXPECT_EQ(OilAdder::GetSington()->remainAddoilTime, c.units < 100 ? (100 - c.units) * 60 + c.nextIn : 0);
    }
}

TEST_F(Meters, StartAWholeWaitWhenTheStoredDueTimeIsDamaged) {
    // The texts nan and inf can be read as floats, so checking that the text parses is not enough.
    // Three hours have passed, yet no fuel may be credited.
    for (const char* stored : {"", "soon", "nan", "inf"}) {
        BeginEmptyAt("2027-03-10T12:00:00");
        StoredSettings::SetText("lastRemainTime_Oil", stored);
        ReopenAt("2027-03-10T15:00:00");
        RunMeters();

        EXPECT_EQ(Fuel(), 0) << stored;
        EXPECT_EQ(OilAdder::GetSington()->remainAddoilTime, 100 * 60 + 60) << stored;
    }
}

TEST_F(Meters, OnlyLifeAndRewardsComeInDuringALevel) {
    BeginEmptyAt("2027-03-10T12:00:00");
    // A low frame rate keeps the long waits cheap: 150 s take 1500 frames.
    framesPerSecond = 10;
    EnterScene("ingame");
    Pass(150);
    EXPECT_EQ(Fuel(), 0);
    EXPECT_EQ(User().gamePP.Get(), 2);

    OilAdder::GetSington()->WatchADsdPlayerLife(7);
    EnterScene("Menu");
    // The level lasted 150 s, which leaves 30 s of the third minute. The next unit comes between
    // 25 and 35 s, so the fuel wait runs on during a level although its units are not added.
    Pass(25);
    EXPECT_EQ(Fuel(), 7);
    Pass(10);
    EXPECT_EQ(Fuel(), 8);
}

TEST_F(Meters, AFullTankLastsAsLongAtAnyFrameRate) {
    for (const double rate : {24, 60, 144}) {
        framesPerSecond = rate;
        EnterScene("ingame");
        User().gameOil = 100;
        RunMeters();
        FuelTank::Find()->SetBurning(true);
        // About 30 s of burning must cost 10 units whether it is cut into 24, 60 or 144 steps a
        // second.
        Pass(30.3);
        EXPECT_NEAR(Fuel(), 90, 0.05) << rate;
    }
}

TEST_F(Meters, FuelIsShownAsAShareOfTheTank) {
    User().MaxOil = 200;
    User().gameOil = 50;
    EXPECT_EQ(OilAdder::GetSington()->OilPesent(), 25);
}

TEST(CountdownText, ShowsHoursOnlyWhenThereAreAny) {
    // Negative times show as zero and fractions are cut off, not rounded. 90061 s is 25 h, 1 min
    // and 1 s, and whole days are dropped, which leaves 01:01:01.
    for (const auto& [seconds, text] : std::map<float, std::string>{
             {-3, "00:00"}, {59.9f, "00:59"}, {3599.9f, "59:59"}, {3600, "01:00:00"}, {90'061, "01:01:01"}})
        EXPECT_EQ(CountdownText(seconds), text);
}

} // namespace
