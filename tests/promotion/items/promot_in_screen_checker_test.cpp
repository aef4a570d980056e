/*
 * Checks when a card counts as seen: all its check points must stay on screen for two seconds
 * without a break. Tests move, hide or re-arm one card, let time pass, and ask
 * HasDisplayedInScreen. The result latches once reached, while any break before that sets the time
 * back to zero.
 */
#include "promotion/items/promot_in_screen_checker.h"

#include "engine/input/input.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// A card of 100 x 50 in the middle of an 800 x 480 screen, with a check point 4 units inside each corner.
class InScreenCheckerTest : public EngineTest {
public:
    InScreenCheckerTest() {
        // The canvas has no scaler, so one unit is one pixel and the card's middle is at (400,
        // 240).
        Input::SetScreenSize({800, 480});
        EnterScene("Shop");
        checker = &Make<PromotInScreenChecker>(R"(
            components: {Canvas: {}}
            children:
              - name: Card
                rect: {size: [100, 50]}
                components: {PromotInScreenChecker: {checkPointList: [A, B, C, D]}}
                children:
                  - {name: A, rect: {position: [-46, -21]}}
                  - {name: B, rect: {position: [46, -21]}}
                  - {name: C, rect: {position: [-46, 21]}}
                  - {name: D, rect: {position: [46, 21]}})");
        card = checker->Get<UiRect>();
    }

    bool Displayed() const { return PromotInScreenChecker::HasDisplayedInScreen(checker.Get()); }

    Ref<PromotInScreenChecker> checker;
    Ref<UiRect> card;
};

TEST_F(InScreenCheckerTest, ACardCountsOnlyAfterTwoSecondsOnScreenWithoutABreak) {
    Pass(1.9);
    EXPECT_FALSE(Displayed());
    Pass(0.2);
    EXPECT_TRUE(Displayed());

    // Once seen, it stays seen until it is armed again, wherever it goes.
    card->SetPosition({-420, 0});
    Pass(0.5);
    EXPECT_TRUE(Displayed());
    // Arming again drops the result at once, with no frame in between.
    PromotInScreenChecker::ResetCheckInScreen(checker.Get());
    EXPECT_FALSE(Displayed());
}

TEST_F(InScreenCheckerTest, APointLeavingTheScreenStartsTheTimeAgain) {
    Pass(1.9);
    // One corner only goes past the left edge.
    card->SetPosition({-354, 0});
    Frames();
    // The left points now stand at 400 - 354 - 46 = 0, and 0 already counts as outside.
    EXPECT_FALSE(checker->preCheckInScreenState);
    EXPECT_EQ(checker->currentInScreenDuration, 0);

    card->SetPosition({0, 0});
    // Had the earlier 1.9 seconds been kept, the sum would be 3.8 and the card would count as
    // seen.
    Pass(1.9);
    EXPECT_FALSE(Displayed());
    Pass(0.2);
    EXPECT_TRUE(Displayed());
}

TEST_F(InScreenCheckerTest, AHiddenCardStartsAgainWhenItIsShownAgain) {
    Pass(1.5);
    checker->Object().SetActive(false);
    Pass(1);
    checker->Object().SetActive(true);
    // Time from before the hide must not carry over: 1.5 + 1 would be enough, 1 alone is not.
    Pass(1);
    EXPECT_FALSE(Displayed());
    Pass(1.1);
    EXPECT_TRUE(Displayed());
}

TEST_F(InScreenCheckerTest, TheTestRunsOnRealTimeWhileTheGameIsPaused) {
    Clock::SetTimeScale(0);
    // Pass still moves real time at a time scale of 0, so a checker that counted game time would
    // stay at zero.
    Pass(2.1);
    EXPECT_TRUE(Displayed());
}

TEST_F(InScreenCheckerTest, NoCheckerOrNoPointsCountAtOnce) {
    EXPECT_TRUE(PromotInScreenChecker::HasDisplayedInScreen(nullptr));
    checker->checkPointList.clear();
    // With no points there is nothing to wait for, so no time needs to pass. An empty Ref in the
    // list is different: it is a point that fails.
    EXPECT_TRUE(Displayed());
    checker->checkPointList.push_back(Ref<Transform>());
    EXPECT_FALSE(checker->CheckInScreen()) << "a missing point is not on screen";
}

// Needs no engine, as this overload takes only a position and a length. Both bounds are strict, so
// of 0 to 800 neither end is inside.
TEST(InScreenChecker, AnEdgeOfTheScreenIsOutside) {
    for (auto [pos, inside] :
         std::vector<std::pair<float, bool>>{{0, false}, {0.5f, true}, {799.5f, true}, {800, false}})
        EXPECT_EQ(PromotInScreenChecker::CheckInScreen(pos, 800), inside) << pos;
}

} // namespace
