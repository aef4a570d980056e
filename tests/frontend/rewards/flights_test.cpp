/*
 * Follows rewards from a panel to the player's balance by two routes. A coin reward flies as a
 * label to a counter and is credited at the end, or still once if the flight is cut short. The
 * other rewards work out their sum from the panel's labels, pay it at once if they are to be
 * applied, and then only count the figures up. ShowPanel supplies those labels, so their starting
 * values decide the expected numbers.
 */
#include "engine/tween/tween.h"
#include "foundation/audio_time/time_manager.h"
#include "frontend/economy_test.h"
#include "frontend/rewards/flights/reward_anim_type.h"
#include "frontend/rewards/flights/reward_responses.h"

using namespace engine;

namespace {

class Flights : public EconomyTest {
public:
    RewardResponses& ShowPanel() {
        // Starting from nothing makes Cash() equal to what the test has earned.
        User().money = 0;
        auto& panel = Show<RewardResponses>(R"(
            name: Panel
            rect: {}
            components:
              RewardResponses: {cashAnim: Anim, cashAnimText: Flier, TargetText: Reward, TargetMultiText: Times,
                                TargetTotalText: Total, additionTargetText: [Bonus, Hidden, Reward]}
            children:
              - {name: Anim, components: {GetRewardAnim: {targetText: ../Flier}}}
              - {name: Flier, from: UI/Label, active: false}
              - {name: Reward, from: UI/Label, set: {Label.text: "200"}}
              - {name: Bonus, from: UI/Label, set: {Label.text: "50"}}
              - {name: Hidden, from: UI/Label, active: false, set: {Label.text: "7"}}
              - {name: Times, from: UI/Label, set: {Label.text: x1}}
              - {name: Total, from: UI/Label, set: {Label.text: "1000"}})");
        Frames();
        return panel;
    }

    static std::string Figures() {
        return Join({TextOf("Reward"), TextOf("Bonus"), TextOf("Times"), TextOf("Total")}, " ");
    }
};

TEST_F(Flights, ARewardRisesFliesToTheNewestCounterAndIsCreditedThereEvenInAPause) {
    Show("{rect: {position: [-300, 200]}, components: {FinalPosition: {}}}");
    // Of two counters the later one is the target: (300, 200) from the centre at (400, 240) gives
    // the end point (700, 440).
    Show("{rect: {position: [300, 200]}, components: {FinalPosition: {}}}");
    // With game time stopped, the flight can only finish if it runs on unscaled time.
    TimeManager::SetScale(0);
    ShowPanel().CoinReward(100);
    EXPECT_EQ(TextOf("Flier"), "+100");

    Pass(0.98);
    EXPECT_THAT(FindObject("Flier")->Pose().Position(), IsAt(400, 280));
    Pass(0.9);
    EXPECT_THAT(FindObject("Flier")->Pose().Position(), IsAt(700, 440));
    // Arrival alone does not pay; the credit comes with the label's disappearance shortly after.
    EXPECT_EQ(Cash(), 0);
    Pass(0.25);
    EXPECT_FALSE(FindObject("Flier"));
    EXPECT_EQ(Cash(), 100);
}

TEST_F(Flights, ARewardIsCreditedOnceWhateverCutsItsFlightShort) {
    const std::map<std::string, std::function<void()>> interruptions{{"nothing", [] {}},
                                                                     {"all tweens stopped", StopAllTweens},
                                                                     {"another scene", [&] { EnterScene("Next"); }},
                                                                     {"quitting", [&] { Restart(); }}};
    for (const auto& [what, interrupt] : interruptions) {
        ReopenAt("2027-03-10T12:00:00");
        ShowPanel().CoinReward(100);
        Pass(0.5);
        interrupt();
        Pass(3);
        EXPECT_EQ(Cash(), 100) << what;
        // Another launch must not pay the same reward again.
        Restart();
        EXPECT_EQ(Cash(), 100) << what;
    }
}

TEST_F(Flights, AKindWithoutAnAnimationIsCreditedAtOnce) {
    RewardAnimType cashOnly;
    cashOnly.rewardAnim = ShowPanel().cashAnim->Get<GetRewardAnim>();

    int credits = 0;
    RewardAnimType::PlayRewardAnim({cashOnly}, FinalPosition::PositionType::Oil, {}, "+5", [&] { ++credits; });
    EXPECT_EQ(credits, 1);
    EXPECT_FALSE(FindObject("Flier"));
}

TEST_F(Flights, AMultipliedRewardPaysAtOnceCountsTheShownLabelsUpAndClosesThePanel) {
    RewardResponses& panel = ShowPanel();
    // The sum is (200 + 50) * 1. Each counted label grows by the same factor, 200 to 400 and 50 to
    // 100, while the total rises from 1000 to 1250.
    EXPECT_EQ(panel.CoinReward_AdditionMulti(1), 250);
    EXPECT_EQ(Cash(), 250);

    Pass(2.5);
    EXPECT_NEAR(RewardResponses::GetValue(panel.TargetText), 300, 10);
    Pass(0.6);
    EXPECT_EQ(Figures(), "400 100 x2 1250");
    Pass(0.3);
    EXPECT_FALSE(panel.Object().IsActive());
    EXPECT_EQ(Cash(), 250);
}

TEST_F(Flights, ARewardThatIsNotAppliedOnlyShowsItsFigures) {
    RewardResponses& panel = ShowPanel();
    EXPECT_EQ(panel.CoinReward_AdditionMulti2(2, false), 500);
    Pass(2.1);
    EXPECT_EQ(Figures(), "600 150 x3 1500");
    Pass(2);
    EXPECT_TRUE(panel.Object().IsActive());
    EXPECT_EQ(Cash(), 0);
}

TEST_F(Flights, ASingleRewardRaisesOnlyTheMainValueAndTheTotal) {
    // The amount comes from the caller here: 200 + 300 = 500 and 1000 + 300 = 1300, with bonus and
    // multiplier untouched.
    ShowPanel().CoinReward_SingleCount(300);
    EXPECT_EQ(Cash(), 300);
    Pass(3.1);
    EXPECT_EQ(Figures(), "500 50 x1 1300");
}

} // namespace
