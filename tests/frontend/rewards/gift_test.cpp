/*
 * Covers a gift that flies across the game screen with an offer of a reward for an ad, and the
 * weighted draw that picks one of several actions. FlyingGift builds a small game scene in which
 * the gift's interval is 3 s, and steps time up to its appearance, its tap and its payment.
 * RewardPicker needs no scene: its actions write letters into a string, so the order of the
 * letters tells which actions ran.
 */
#include "engine/audio/playlist_controller.h"
#include "foundation/audio_time/time_manager.h"
#include "foundation/data/mode_info.h"
#include "frontend/economy_test.h"
#include "frontend/rewards/gift/dialog_panel_fly_reward.h"
#include "frontend/rewards/gift/fly_reward_control.h"
#include "frontend/rewards/gift/fly_rewards_demo.h"
#include "frontend/rewards/gift/gift_buttons.h"
#include "frontend/rewards/gift/random_actions.h"

using namespace engine;

namespace {

class FlyingGift : public EconomyTest {
public:
    FlyRewardControl& Ride(bool isFree = true) {
        ModeInfo::GetSington()->GameStartSet();
        ModeInfo::GetSington()->SetIsFreeMode(isFree);
        // A nearly empty tank matters, because the gift holds back while the fuel is at 100.
        User().gameOil = 10;
        EnterScene("ingame", R"(
            - {name: Audio, from: Audio/Main, set: {PlaylistController.startPlaylist: InGame}}
            - name: Canvas
              from: UI/Canvas
              children: [{name: Gift, from: Rewards/FlyingGift, set: {FlyRewardControl.intervalTime: 3}}])");
        StartAds();
        return *FindFirst<FlyRewardControl>(Among::All);
    }

    /// Waits until the gift is in the middle of the screen, and opens its offer.
    void Catch() {
        // The 11 s are the 3 s interval and 8 s of flight. A tap at another moment could miss the
        // gift.
        Pass(11);
        // A failed ASSERT leaves only this helper, not the test that called it, and it compiles
        // only in a function that returns void.
        ASSERT_TRUE(Press("Present"));
        Pass(0.5);
    }
};

TEST_F(FlyingGift, ComesAfterItsIntervalOfGameTimeAndGoesAtTheEndOfItsPath) {
    FlyRewardControl& control = Ride();
    // Five seconds at scale 0 would exceed the interval if real time counted. The gift is due only
    // after 2 + 1 seconds of running game time.
    TimeManager::SetScale(0);
    Pass(5);
    TimeManager::SetScale(1);
    Pass(2);
    EXPECT_FALSE(FindObject("Present"));
    Pass(1);
    EXPECT_TRUE(FindObject("Present"));

    // The limit on real time keeps a gift that never leaves from hanging the test.
    while (control.isShowing && Clock::RealTime() < 60)
        Frames();
    EXPECT_GT(std::abs(control.flyingGift->Pose().LocalPosition().x), 620) << "it vanished in sight of a wide screen";
    EXPECT_NEAR(control.nowTime, 3, 0.05);
    EXPECT_EQ(PlaylistController::CurrentPlaylist(), "InGame");
}

TEST_F(FlyingGift, WaitsWhileTheTankIsFull) {
    Ride();
    User().gameOil = 100;
    Pass(10);
    EXPECT_FALSE(FindObject("Present"));

    // The interval ran out while the tank was full, so one percent of room brings the gift almost
    // at once, without a new wait.
    User().gameOil = 99;
    Pass(0.1);
    EXPECT_TRUE(FindObject("Present"));
}

TEST_F(FlyingGift, NeverComesInACareer) {
    Ride(false);
    Pass(10);
    EXPECT_FALSE(FindObject("Present"));
}

TEST_F(FlyingGift, StillPaysWhenItsShowEndedAsItWasTappedAndThePlayerQuitsDuringTheFlight) {
    FlyRewardControl& control = Ride();
    Catch();
    // Ending the show must not take away the offer that is already open.
    control.Close();
    EXPECT_TRUE(Watch("Watch"));
    EXPECT_EQ(PlaylistController::CurrentPlaylist(), "InGame");

    Pass(0.3);
    EXPECT_TRUE(Press("OK"));
    // The fuel is still on its way and the gauge reads 10; only the restart completes the payment.
    EXPECT_EQ(Fuel(), 10);
    Restart();
    EXPECT_EQ(Fuel(), 100);
}

TEST_F(FlyingGift, WithoutAnAdTheOfferGivesWayToATipThatHasOnlyOk) {
    StartAds(false);
    Ride();
    Catch();
    EXPECT_TRUE(Press("Watch"));
    Pass(0.5);

    EXPECT_EQ(TextOf("Title"), "No Ad Available");
    for (const char* hidden : {"Info", "Watch", "Decline", "Close"})
        EXPECT_FALSE(FindObject(hidden)) << hidden;
    // The tip holds game time at 0, and its OK button has to set it running again.
    EXPECT_EQ(TimeManager::scale(), 0);
    EXPECT_TRUE(Press("OK"));
    EXPECT_EQ(TimeManager::scale(), 1);
}

TEST_F(FlyingGift, WithoutAPathItComplainsAndStaysWhereItIs) {
    FlyRewardControl& control = Ride();
    control.pathList.clear();
    Pass(3);
    EXPECT_TRUE(TakeError("Empty Gift path"));
    // The show is started once and not retried in every frame.
    EXPECT_EQ(Logged("Sky StartShow  --> Time"), 1);
}

TEST_F(FlyingGift, CanHoldCash) {
    Ride();
    User().money = 0;
    FindFirst<FlyRewardsDemo>()->AddMoney(300);
    Pass(0.5);
    EXPECT_EQ(TextOf("Info"), "你收到了 300 代币奖励。");
    EXPECT_TRUE(Press("OK"));
    EXPECT_EQ(Cash(), 300);
}

TEST_F(FlyingGift, ARelativePressEffectKeepsTheButtonsOwnScale) {
    auto& effect =
        Show<ButtonScaleTween_FlyReward>("{scale: 2, components: {ButtonScaleTween_FlyReward: {isRelative: true}}}");
    effect.OnPressed({});
    Pass(0.4);
    // 2.2 is 1.1 times the button's own scale of 2; leaving the button returns it to 2.
    EXPECT_FLOAT_EQ(effect.Pose().LocalScale().x, 2.2f);
    effect.OnLeft({});
    Pass(0.4);
    EXPECT_FLOAT_EQ(effect.Pose().LocalScale().x, 2);
}

class RewardPicker : public EngineTest {
public:
    /// Each action adds its letter to `given`: a, b and so on, and F for the first reward.
    RandomActions& Picker(std::vector<float> weights, float firstWeight = 0) {
        auto& picker = Make<RandomActions>("components: {RandomActions: {}}");
        picker.firstRewardAction = {&picker, [this] { given += 'F'; }, firstWeight};
        for (char letter = 'a'; const float weight : weights)
            picker.AddActionList(
                &picker, [this, mark = letter++] { given += mark; }, weight);
        return picker;
    }

    std::string given;
};

TEST_F(RewardPicker, DrawsInProportionToTheWeights) {
    RandomActions& picker = Picker({1, 0, 3});
    for (int draw = 0; draw < 2000; ++draw)
        picker.InvokeRandomAction();

    EXPECT_EQ(given.size(), 2000);
    // Weight 1 of 4 in total gives 500 of 2000 draws. The standard deviation is about 19, so a
    // margin of 70 rarely fails by chance.
    EXPECT_NEAR(std::ranges::count(given, 'a'), 500, 70);
    EXPECT_EQ(std::ranges::count(given, 'b'), 0);
}

TEST_F(RewardPicker, GivesNothingWithoutAnyWeight) {
    // An empty list and a list whose weights add up to 0 must end the same way.
    for (const auto& weights : {std::vector<float>{}, {0, 0}}) {
        Picker(weights).InvokeRandomAction();
        EXPECT_TRUE(TakeError("Null Action"));
    }
    EXPECT_EQ(given, "");
}

TEST_F(RewardPicker, GivesTheFirstRewardOnceAnInstallationOrOnceALife) {
    // The string splits into one pair a life: Fa, then aa because the first reward is remembered
    // across the restart, then Fa again because the last picker does not heed that memory.
    for (const bool onceAnInstallation : {true, true, false}) {
        Restart();
        RandomActions& picker = Picker({1}, 1);
        picker.onlyFirstRandomReward = onceAnInstallation;
        picker.InvokeRandomAction();
        picker.InvokeRandomAction();
    }
    EXPECT_EQ(given, "FaaaFa");
}

TEST_F(RewardPicker, RunsTheActionThatWasAnnounced) {
    RandomActions& picker = Picker({0, 1}, 1);
    // The index after the last listed action stands for the first reward, so with two actions it
    // is 2. Once that is spent, only index 1 has any weight.
    EXPECT_EQ(picker.GetAvailableActionIndex(), 2);
    picker.InvokeTargetAction(2);
    EXPECT_EQ(picker.GetAvailableActionIndex(), 1);

    // A named index runs even with weight 0, which gives the a. Index 2 reports an error but still
    // gives F, and the unknown 5 falls back to a draw, which can only give b.
    for (const int index : {0, 2, 5})
        picker.InvokeTargetAction(index);
    EXPECT_EQ(given, "FaFb");
    EXPECT_TRUE(TakeError("First Reward Action is unavailable now"));
    EXPECT_TRUE(TakeError("unavailable index 5 --> Use InvokeRandomAction"));
}

TEST_F(RewardPicker, DrawsFromActionsThatContentHasSet) {
    auto& picker =
        Make<RandomActions>("components: {RandomActions: {actionList: [{weight: 2, action: SceneObject.Destroy}]}}");
    // The drawn action destroys the picker's own object, so the test keeps a Ref, which turns
    // empty instead of dangling.
    const Ref<RandomActions> alive = &picker;
    Frames();
    picker.InvokeRandomAction();
    Frames();
    EXPECT_FALSE(alive);
}

} // namespace
