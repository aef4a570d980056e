/*
 * Checks which of the five cells a daily claim falls on, when its coins are paid, and that a day
 * pays only once. The panel makes its choice from the clock and from the day and cell in
 * StoredSettings, so the tests prepare both before they open it. They then let time pass in
 * measured steps and compare the balance, the stored cell and the labels.
 */
#include "engine/ui/graphics/ui_image.h"
#include "frontend/economy_test.h"
#include "frontend/rewards/daily/daily_bonus_ctrl.h"
#include "frontend/rewards/daily/day_item.h"

using namespace engine;

namespace {

class DailyBonus : public EconomyTest {
public:
    DailyBonusCtrl& Open() {
        User().money = 0;
        return Show<DailyBonusCtrl>("{from: Rewards/DailyBonus, active: true}");
    }
};

TEST_F(DailyBonus, ClaimsTheCellThatFollowsYesterdays) {
    struct Case {
        const char *what, *today;
        int lastDay, lastCell, cell;
    };
    // The row moves on only when today is the stored day plus one: on 11 January, day 11 follows
    // day 10, so cell 3 leads to 4, and cell 4 wraps to 0. New Year counts as a gap, because day 1
    // does not follow 365.
    for (const Case& c :
         {Case{"the first launch on 1 January", "2027-01-01T09:00:00", 0, -1, 0},
          Case{"the next day", "2027-01-11T00:00:00", 10, 3, 4},
          Case{"after the fifth", "2027-01-11T09:00:00", 10, 4, 0},
          Case{"a missed day", "2027-01-12T09:00:00", 10, 1, 0}, Case{"New Year", "2028-01-01T09:00:00", 365, 1, 0},
          Case{"the clock set back", "2027-01-09T09:00:00", 10, 1, 0},
          Case{"a cell beyond the row", "2027-01-11T09:00:00", 10, 7, 0},
          Case{"a cell before the row", "2027-01-11T09:00:00", 10, -3, 0}}) {
        SCOPED_TRACE(c.what);
        ReopenAt(c.today);
        StoredSettings::SetInt("NowDay", c.lastDay);
        StoredSettings::SetInt("DailyBouns", c.lastCell);
        const DailyBonusCtrl& panel = Open();
        EXPECT_EQ(panel.list[4]->money->Text(), "+???");
        Pass(2.2);

        const DayItem& today = *panel.list[c.cell];
        EXPECT_EQ(StoredSettings::Int("DailyBouns"), c.cell);
        EXPECT_EQ(Cash(), today.coins);
        EXPECT_EQ(today.day->Text(), "TODAY");
        EXPECT_EQ(today.money->Text(), "+" + ToText(today.coins));
        EXPECT_TRUE(DailyBonusCtrl::IsGot());
    }
}

TEST_F(DailyBonus, ShownAgainOnTheSameDayItOnlyMarksWhatWasTaken) {
    StoredSettings::SetInt("NowDay", Clock::Now().dayOfYear);
    StoredSettings::SetInt("DailyBouns", 1);
    const DailyBonusCtrl& panel = Open();
    Pass(3);

    EXPECT_EQ(Cash(), 0);
    EXPECT_TRUE(panel.list[1]->hasImage->IsEnabled());
    EXPECT_FALSE(panel.list[2]->hasImage->IsEnabled());
    EXPECT_TRUE(Press("Close"));
}

TEST_F(DailyBonus, AClaimIsPaidOnceHoweverEarlyThePlayerLeaves) {
    // At 0.5 s the claim has not been made yet, so leaving forfeits it; at 1.5 s the 100 coins are
    // due, whichever way the player leaves.
    for (const auto& [seconds, paid] : {std::pair(0.5, 0), std::pair(1.5, 100), std::pair(2.5, 100)}) {
        for (const bool quits : {false, true}) {
            StoredSettings::RemoveAll();
            ReopenAt("2027-03-10T12:00:00");
            Open();
            Pass(seconds);

            quits ? Restart() : EnterScene("Elsewhere");
            Pass(2);
            EXPECT_EQ(Cash(), paid) << seconds << " s, quitting: " << quits;
            EXPECT_EQ(DailyBonusCtrl::IsGot(), paid > 0);
        }
    }
}

} // namespace
