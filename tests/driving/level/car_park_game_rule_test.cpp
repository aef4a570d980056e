/*
 * Plays whole rounds of a level and checks what the rule object does to the money, the panels, the
 * cameras and the stored progress. A test loads the scene through Play or Load, then places the
 * bus in a zone or calls the rule directly, lets simulated time pass and reads the result. Money,
 * stars, the chosen level and the ride mode live outside the scene, so a test with several rounds
 * calls Restart or sets them again before it loads the next one. An ended or paused round leaves
 * the time scale at 0, which the tests use as a sign that play has stopped.
 */
#include "driving/cameras/smooth_follow.h"
#include "driving/level/hud/mission_arrow.h"
#include "driving/level/hud/mission_info_ui.h"
#include "driving/level/hud/node_calculate.h"
#include "driving/level/hud/tip.h"
#include "driving/level/hud/two_state_button.h"
#include "driving/level_test.h"
#include "driving/world/minimap/mini_map.h"
#include "engine/audio/playlist_controller.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/ui_rect.h"
#include "foundation/data/main.h"
#include "foundation/data/mode_info.h"
#include "support/player_input.h"

using namespace engine;

namespace {

// Both strings are list entries that end in a line break, so they can be joined and passed to Play
// as further steps. A box of size 4 around z = 50 reaches from z = 48 to z = 52.
constexpr std::string_view finishAt50 = "- {position: [0, 0, 50], layer: Zone, components: {EndTriger: , BoxCollider: "
                                        "{size: 4, isTrigger: true}}}\n";
constexpr std::string_view waterAt100 = "- {position: [0, 0, 100], layer: Zone, components: {DeadZone: , BoxCollider: "
                                        "{size: 4, isTrigger: true}}}\n";

int Cash() {
    return Main::Sington()->GetUserData()->money;
}

void ChooseFreeRide() {
    ModeInfo::GetSington()->GameStartSet();
    ModeInfo::GetSington()->SetIsFreeMode(true);
}

} // namespace

using LevelRule = LevelTest;

TEST_F(LevelRule, AWinPaysForNewStarsSecondsAndPassengersAtTheTimeOfTheFinish) {
    const auto record = Main::Sington()->GetNowLevelData(1);
    struct Case {
        float timeLeft;
        int storedStars, newStars;
    };
    // The rounds build on each other, because the stored stars outlast Restart. One star, then
    // two, then three bring one new star each; the last round earns two again, which pays for no
    // star and leaves the stored three alone.
    for (const auto [timeLeft, storedStars, newStars] :
         {Case{0.5f, 1, 1}, {record->g2st + 0.5f, 2, 1}, {record->g3st + 0.5f, 3, 1}, {record->g2st + 0.5f, 3, 0}}) {
        // The win panel of the round before left the time scale at 0.
        Clock::SetTimeScale(1);
        Play();
        const int cashBefore = Cash();
        NodeCalculate::GetInstance()->currnum = 3;
        // The time is set just before the finish. With 0.5 s left, the 2.1 s wait below is longer
        // than the clock had, so the pay has to come from the value at the finish.
        Rule().time = timeLeft;
        Rule().MissionComplete();
        Pass(2.1);

        // The product is truncated, not the seconds: at 3 per second, 0.5 s would pay 1 and not 0.
        // The 15 is the three passengers at 5 each, as the panel's "X3    x5" says.
        const int pay = newStars * record->money + Truncate(timeLeft * record->exmoney) + 15;
        EXPECT_EQ(Cash() - cashBefore, pay) << timeLeft;
        EXPECT_EQ(Hud().totalBonus->Text(), ToText(pay));
        EXPECT_EQ(Hud().goodInfo->Text(), "X3    x5");
        EXPECT_EQ(StoredSettings::Int("level1_nowStars"), storedStars);
        EXPECT_EQ(StoredSettings::Int("level2_isunlcok"), 1);
        Restart();
    }
}

TEST_F(LevelRule, OnlyTheFirstOutcomeCountsAndNothingResumesBehindItsPanel) {
    Play(std::string(finishAt50).append(waterAt100));
    PutBus({0, 0, 50});
    Rule().ShowPause();
    EXPECT_FALSE(Hud().pause->IsActive());
    Pass(2.1);
    const int cash = Cash();
    NodeCalculate::GetInstance()->currnum = 2; // which a second win would pay for

    // Everything that could end the round again or set it going is tried after the win: a second
    // win, a crash, an empty clock, closing the pause panel, closing the big map and a new tip.
    Rule().MissionComplete();
    Rule().CarDead();
    Rule().time = 0;
    Rule().HidePause();
    MiniMap::single->CloseBigMap();
    Make<Tip>("components: {Tip: }");
    // A tip ignores taps in its first second, so the tap waits until one would be accepted.
    Pass(1.1);
    Tap(*this, {1, 1});
    Pass(4);
    EXPECT_EQ(FindFirst<Tip>(), nullptr);
    EXPECT_EQ(Cash(), cash);
    EXPECT_TRUE(Hud().win->IsActive());
    EXPECT_FALSE(Hud().fail->IsActive());
    EXPECT_EQ(Clock::TimeScale(), 0);
}

TEST_F(LevelRule, ADeadZoneFailsOnceAndLeavesTheCameraBehind) {
    Play(waterAt100);
    PutBus({0, 0, 100});
    // PutBus runs three frames, so the zone has noticed the bus before it is moved on. The camera
    // must not follow it these 30 units further.
    PutBus({0, 0, 130});
    Pass(3.2);

    EXPECT_EQ(Hud().failInfoText->Text(), "Accident!");
    EXPECT_TRUE(Hud().fail->IsActive());
    // A crash shows the fail panel without setting isFail; running out of time sets both.
    EXPECT_FALSE(Rule().isFail);
    EXPECT_NE(Rule().followCamera->target.Get(), &Bus().Pose());
    EXPECT_EQ(std::ranges::count(TopLevelObjects(), "Accident view", &SceneObject::name), 1) << "one accident";
}

TEST_F(LevelRule, TheClockRunsOutOnlyWhileItCounts) {
    Play();
    Rule().time = 1;
    // While the bus is held, 3 s pass with only 1 s on the clock, and the display must still read
    // 00:01. After the release the same second runs out within 2.2 s.
    Rule().HoldForStop(true);
    Pass(3);
    EXPECT_EQ(Hud().gameTimeText->Text(), "00:01");

    Rule().HoldForStop(false);
    Pass(2.2);
    EXPECT_TRUE(Rule().isFail);
    EXPECT_EQ(Hud().failInfoText->Text(), "Time Out!");
    EXPECT_TRUE(Hud().fail->IsActive());
}

TEST_F(LevelRule, TheMarkShowsTheTimeThatStillEarnsTheNextStar) {
    Play();
    const float forThree = Rule().nowLevelData()->g3st, forTwo = Rule().nowLevelData()->g2st;
    // The limit itself no longer counts: with exactly forThree seconds left the mark already shows
    // the time for two stars, and at forTwo it drops to 0.
    for (const auto& [timeLeft, mark] : {std::pair{forThree + 1, forThree}, {forThree, forTwo}, {forTwo, 0}}) {
        Rule().time = timeLeft;
        Frames(2);
        EXPECT_EQ(Hud().bestTime->Text(), CarParkUICtrl::GetTimeString(mark));
    }
}

TEST_F(LevelRule, WithoutControlThereIsNoPauseNoOtherViewAndNoReset) {
    Play();
    PutBus({50, 0, 0});
    Rule().HoldForStop(true);
    Rule().ShowPause();
    Rule().CameraNextChange();
    // A reset would take the bus away from x = 50, so its unchanged position shows that the call
    // was ignored.
    Rule().OnResetPosition();

    EXPECT_FALSE(Hud().pause->IsActive());
    EXPECT_EQ(Rule().nowCameraIndex, 0);
    EXPECT_NEAR(Bus().Pose().Position().x, 50, 0.1);
}

TEST_F(LevelRule, NextLevelGoesOnOnceAndEndsAtTheTitle) {
    for (const char* scene : {"Garage", "Cover"})
        WriteContent(fmt::format("scenes/{}.yaml", scene), "[]");

    // The number of records serves as the number of the last level, which holds as long as the
    // levels are numbered from 1 without gaps.
    const int last = static_cast<int>(GameDataExtensions::GetKeysList<LevelDataRecord>().size());
    WriteContent(fmt::format("templates/Level/Level{}.yaml", last), "from: Steps/Start");
    // OnNextLevel is called twice in each round but may advance once: from level 1 the stored
    // level becomes 2, not 3. After the last level the number stays and the title scene comes
    // instead of the garage.
    for (const auto& [level, next, scene] : {std::tuple{1, 2, "Garage"}, {last, last, "Cover"}}) {
        Main::Sington()->GetUserData()->nowlevel = level;
        Play();
        Rule().MissionComplete();
        Pass(2.1);
        Rule().OnNextLevel();
        Rule().OnNextLevel();
        Pass(8);

        EXPECT_EQ(Scenes::ActiveName(), scene);
        EXPECT_EQ(StoredSettings::Int("UserData_nowlevel"), next);
        EXPECT_EQ(Clock::TimeScale(), 1);
    }
    EXPECT_TRUE(TakeError(Main::GetLevelDataKey(last + 1)));
}

TEST_F(LevelRule, AWinTellsOfFreeRideOnlyWhileItIsOpenAndUntried) {
    for (const auto& [isOpen, isTried] : {std::pair{false, false}, {true, false}, {true, true}}) {
        ModeInfo::GetSington()->GameStartSet();
        ModeInfo::GetSington()->SetIsFreeModeIsUnLock(isOpen);
        ModeInfo::GetSington()->SetHaveEnteredFreeMode(isTried);
        Play();
        Rule().MissionComplete();
        Pass(2.1);
        EXPECT_EQ(Rule().freeModeUnLockTip->IsActive(), isOpen && !isTried);
        Restart();
    }
}

TEST_F(LevelRule, PausingAgainAtOnceKeepsThePanel) {
    Play();
    Rule().ShowPause();
    Rule().HidePause();
    Pass(0.2);
    // The second pause comes 0.2 s after the first was closed. Whatever that closing still has to
    // finish must neither hide the new panel nor restart the clock in the second that follows.
    Rule().ShowPause();
    Pass(1);

    EXPECT_TRUE(Hud().pause->IsActive());
    EXPECT_EQ(Clock::TimeScale(), 0);
}

TEST_F(LevelRule, ALaterFreeRideResumesAtTheSafePointWithoutScriptOrCountdown) {
    ChooseFreeRide();
    Load();
    PutBus({30, 0, 40}, 90);
    // The bus needs some time on the road before StorePosition has a safe point to store; the call
    // right after the second Load is too early and must leave the first ride's point in place.
    Pass(2);
    Rule().HoldForStop(false);
    EXPECT_FALSE(Rule().decreaseTime);
    Rule().StorePosition();

    Restart();
    Load();
    Rule().StorePosition(); // too early to know a safe point
    Rule().OnResetPosition();
    EXPECT_NEAR(ModeInfo::GetSington()->oldCarPosition().x, 30, 0.5);
    EXPECT_NEAR(Bus().Pose().Position().z, 40, 0.5);
    EXPECT_NEAR(Bus().Pose().Angles().y, 90, 1);
    // Load wrote a script for free ride too, so its absence comes from the rule and not from a
    // missing template.
    EXPECT_EQ(FindObject("Level_FreeMode"), nullptr);

    Rule().CompleteInGameMission(2);
    EXPECT_TRUE(TakeError("task 2 has no text"));
}

TEST_F(LevelRule, AStoredBusOrLevelWithoutATemplateStillGivesABus) {
    StoredSettings::SetText("UserData_nowcar", "car9");
    StoredSettings::SetInt("UserData_nowlevel", 99);
    Play();

    // The scene falls back to car1, but the stored choice stays car9, so the fallback does not
    // overwrite the player's setting.
    EXPECT_EQ(Bus().Object().name, "car1");
    EXPECT_EQ(StoredSettings::Text("UserData_nowcar"), "car9");
    EXPECT_TRUE(TakeError("Bus/car9") && TakeError("Level/Level99") && TakeError("level99"));
}

TEST_F(LevelRule, ALaterViewDropsAFadedChangeThatIsStillOnItsWay) {
    Play();
    Rule().CameraNextChange();
    Pass(1);
    EXPECT_GT(Record().firstCameraKeepTime, 0.9f);

    Rule().ChangeGetOnBusCamera();
    Frames();
    // The reset comes one frame after the boarding view was requested. The 2 s that follow give
    // the faded change time to arrive, and the cab view chosen before must still be showing.
    Rule().ResetCamera();
    Pass(2);
    EXPECT_TRUE(Rule().followCamera->IsShowing("FristCamera"));
}

TEST_F(LevelRule, EveryWayIntoTheCabClearsTheBottomOfTheScreenForItsWheel) {
    Play();
    const SceneObject& gauges = *FindObject("Gauges");
    const UiRect& switches = *FindObject("LeftSwitches")->Get<UiRect>();
    // Waits for the switches to move, then checks that the gauges are scaled to nothing exactly
    // when the switches have moved up, and returns which of the two states it found.
    const auto cleared = [&] {
        Pass(0.5);
        const bool aside = switches.Position().y > 200;
        EXPECT_EQ(gauges.Pose().LocalScale() == Vec3(0), aside);
        return aside;
    };

    Rule().CameraNextChange();
    EXPECT_TRUE(cleared());
    Rule().ChangeCameraByName(Hud().cameraButtons.at(0)->Object());
    EXPECT_FALSE(cleared());
    Rule().ChangeCameraByName(Hud().cameraButtons.at(1)->Object());
    EXPECT_TRUE(cleared());
    Rule().ChangeGetOnBusCamera();
    EXPECT_FALSE(cleared());
}

TEST_F(LevelRule, TheRadioGoesThroughItsClipsAndOff) {
    Play();
    const std::vector<std::string>& clips = Rule().MusicList;
    // Starts at 1 because the first clip is already the current one. With three clips the calls
    // give the second, the third, then off, and the next call starts again at the first.
    for (size_t clip = 1; clip < clips.size(); ++clip)
        EXPECT_EQ(Rule().PlayNextMuisc(), clips[clip]);
    EXPECT_EQ(Rule().PlayNextMuisc(), "");
    EXPECT_FALSE(PlaylistController::IsPlaying());

    Rule().PlayNextMuisc();
    EXPECT_EQ(PlaylistController::CurrentClip(), clips[0]);
}

TEST_F(LevelRule, ToastsComeOneAtATime) {
    Play();
    const MissionInfoUI& toast = *Hud().missionInfoUI;
    Rule().CompleteInGameMission(2);
    Rule().FailInGameMission(3);
    Pass(toast.keepTime);
    // Tasks are numbered from 1 and their texts from 0, so task 2 has text 1. The report on task 3
    // has to wait until this one has had its full time.
    EXPECT_EQ(toast.infoText->Text(), "TASK2 " + Record().missionInfos[1]);

    Pass(1);
    EXPECT_THAT(toast.infoText->Text(), testing::StartsWith("TASK3 "));
}

TEST_F(LevelRule, TheArrowPointsAtTheNearestTargetUntilItIsClose) {
    Play(R"(- components: {MissionNode: {isParent: true, isParallel: true}}
  children: [{from: Steps/Guide, position: [0, 0, 90]}, {from: Steps/Guide, position: [60, 50, 0]}])");
    const Transform& arrow = Rule().arrow->Pose();
    EXPECT_GT(arrow.Forward().x, 0.8f);
    EXPECT_EQ(arrow.LocalScale(), Vec3(1));

    // The target is now 19 away across the ground but about 53.5 in a straight line, as it also
    // lies 50 higher. The arrow must hide all the same.
    Record().mainTarget[1]->SetPosition(arrow.Position() + Vec3(19, 50, 0));
    Frames();
    EXPECT_EQ(arrow.LocalScale(), Vec3(0));
}

TEST(TimeString, TruncatesToMinutesAndSeconds) {
    // 125.7 s is 2 minutes and 5.7 s, cut to 02:05. A slightly negative time shows no minus sign,
    // and 6000 s stays 100 minutes because there is no field for hours.
    for (auto [seconds, text] : {std::pair{59.99f, "00:59"}, {125.7f, "02:05"}, {-0.5f, "00:00"}, {6000, "100:00"}})
        EXPECT_EQ(CarParkUICtrl::GetTimeString(seconds), text);
}
