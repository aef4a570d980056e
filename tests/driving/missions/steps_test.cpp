/*
 * Runs single mission steps in the driving scene and checks when each one counts as done. Most
 * scripts end in a success step, so the outcome turning to Won shows that the step before it has
 * completed. The bus is placed by PutBus where only its position matters, and given a velocity
 * where it has to roll or pull something. The last test covers the detectors, which watch the
 * level's counters and report through the queue of toasts.
 */
#include "driving/cameras/smooth_follow.h"
#include "driving/level/hud/mission_info_ui.h"
#include "driving/level/hud/two_state_button.h"
#include "driving/level_test.h"
#include "driving/missions/detectors.h"
#include "driving/missions/steps/bay_nodes.h"
#include "driving/world/minimap/mini_map_marks.h"
#include "engine/ui/graphics/ui_image.h"
#include "support/player_input.h"

using namespace engine;
using Outcome = CarParkGameRule::Outcome;

using Steps = LevelTest;

TEST_F(Steps, AGuidePointCountsOnlyInItsTurn) {
    Play(R"(- {from: Steps/Guide, position: [0, 0, 40]}
- {from: Steps/Guide, position: [0, 0, 80], set: {GuidePointNode.isOther: true}}
- from: Steps/Success)");
    // The second point is visited too early and must not remember it: after the first point is
    // reached the round is still open, and the bus has to come back to z = 80.
    PutBus({0, 0, 80});
    PutBus({0, 0, 40});
    EXPECT_EQ(Rule().outcome(), Outcome::Open);
    EXPECT_TRUE(Record().mainTarget.empty());
    ASSERT_EQ(Record().othertarget.size(), 1u);
    EXPECT_EQ(Record().othertarget[0]->Object().FindBelow<MiniMapPoint>()->uiColor, colors::red);

    PutBus({0, 0, 80});
    EXPECT_EQ(Rule().outcome(), Outcome::Won);
}

TEST_F(Steps, ABayCountsTimeOnlyWhileTheBusStandsRightInIt) {
    Play(
        R"(- {from: Steps/Park, position: [0, 0, 40], set: {ParkCarNode.keepTime: 2, ParkCarNode.eat: true, ParkCarNode.police: true}}
- from: Steps/Success)");
    const ParkArea& bay = *FindFirst<ParkArea>();
    EXPECT_EQ(bay.parkinfo->path, "LoadBar/PoliceInfo");

    PutBus({0, 0, 40}, 180);
    Pass(1);
    EXPECT_EQ(bay.time, 0) << "facing the wrong way";

    PutBus({0, 0, 40});
    Pass(0.5);
    PutBus({20, 0, 40});
    // The bay counted the 0.5 s and the few frames that PutBus runs. Driving off keeps this time,
    // whereas standing across a side line below sets it to 0.
    EXPECT_NEAR(bay.time, 0.55, 0.1) << "leaving keeps the time";
    EXPECT_EQ(Record().parkFailTimes, 1);
    EXPECT_FALSE(bay.bar);

    PutBus({1.4f, 0, 40});
    EXPECT_EQ(bay.time, 0) << "over a side line";

    // The bus is put back every frame but keeps its speed, so it stays in the bay without ever
    // being at rest. The bar must stop at half, which is 1 s of the 2 s.
    for (int frame = 0; frame < 150; ++frame) {
        Bus().Pose().SetPosition({0, Bus().Pose().Position().y, 40});
        Bus().Get<RigidBody>()->SetVelocity({0, 0, 2});
        Frames();
    }
    EXPECT_EQ(bay.bar->bar->fillAmount, 0.5f) << "still rolling";

    PutBus({0, 0, 40});
    // Only the second half is left, so 1.1 s is enough; from nothing it would take 2 s.
    Pass(1.1);
    EXPECT_EQ(Rule().outcome(), Outcome::Won);
    EXPECT_EQ(FindFirst<ParkInfo>(), nullptr);
}

TEST_F(Steps, ATrailerIsTowedWithTheFarRearViewAndStaysWhereItIsLeft) {
    Play("- {from: Steps/Hitch, position: [0, 0, 40]}\n- {from: Steps/LeaveTrailer, position: [0, 0, 60]}");
    const Ref<RigidBody> trailer = FindObject("Trailer")->Get<RigidBody>();
    const TwoStateButton& rearView = *Hud().cameraButtons[3];
    PutBus({0, 0, 40});
    Pass(2);
    EXPECT_EQ(rearView.buttonName, "CarBack2");

    // Rolls the bus by its velocity instead of placing it, so that the trailer is pulled along.
    // The limit of 900 frames ends the loop if the bus gets stuck.
    const auto rollTo = [this](float z) {
        for (int frame = 0; frame < 900 && Bus().Pose().Position().z < z; ++frame, Frames())
            Bus().Get<RigidBody>()->SetVelocity({0, 0, 6});
        Bus().Get<RigidBody>()->Halt();
    };
    Rule().CameraNextChange();
    rollTo(60);
    Pass(3);
    EXPECT_EQ(rearView.buttonName, "CarBack");
    EXPECT_TRUE(Rule().followCamera->IsShowing("CarBack"));

    rollTo(80);
    // The trailer stays about 4.5 behind the point at z = 60 where it was let go, while the bus is
    // 20 further on.
    EXPECT_NEAR(trailer->Pose().Position().z, 55.5, 1.5);
    EXPECT_TRUE(Rule().followCamera->IsShowing("Camera1"));
    EXPECT_EQ(Rule().nowCameraIndex, 0);
    EXPECT_EQ(Record().parkFailTimes, 0) << "a bay that is done is not left";
}

TEST_F(Steps, LeavingATrailerThatIsNotThereJustGoesOn) {
    Play("- {from: Steps/LeaveTrailer, position: [0, 0, 40]}\n- from: Steps/Success");
    PutBus({0, 0, 40});
    Pass(2.5);

    EXPECT_EQ(Rule().outcome(), Outcome::Won);
}

TEST_F(Steps, ATipIgnoresTapsInItsFirstSecond) {
    // Load and not Play, whose 2 s wait would use up the second in which taps are ignored.
    Load("- from: Steps/Tip\n- from: Steps/Success");
    Pass(0.5);
    Tap(*this, {640, 360});
    // The time scale is still 0, so the tip is open. Its own second has to pass while the game
    // clock stands still, or the key below would never be accepted.
    EXPECT_EQ(Clock::TimeScale(), 0);

    Pass(1);
    TapKey(*this, "Return");
    EXPECT_EQ(Rule().outcome(), Outcome::Won);
}

TEST_F(Steps, ALoopThatWaitsForNothingIsRefused) {
    // A hands over to the door step and the door step goes back to A. Neither waits for the
    // player, so the two would pass control round without end.
    Play("- components: {NoUseNode: {nodeName: A}}\n- components: {DoorNode: {jumpType: BACK}}");

    EXPECT_TRUE(TakeError("loops back to \"A\""));
}

TEST_F(Steps, EachDetectorReportsOnceWhenItsCounterPassesItsMark) {
    struct Case {
        std::string_view detector;
        bool isSuccess;
        // The first action brings the counter close to or onto its mark and must stay silent; the
        // second must cause the report.
        std::function<void()> almost, enough;
    };
    // Takes a pointer to a counter and gives back an action that sets it, so that each row can
    // name its counter and value. The record is looked up when the action runs.
    const auto set = [](auto InGameMission::*counter, float value) { return [=] { Record().*counter = value; }; };
    using M = InGameMission;
    // The detector text leaves its brace open; the mission number and the closing braces are added
    // when the component is made. Some rows need two counters: the flash light row stays silent
    // after the right side alone and reports once the left has been used too.
    const Case cases[] = {
        {"CarDistanceDetect: {", true, set(&M::totalRunDistance, 99), set(&M::totalRunDistance, 101)},
        {"CarHitDetect: {onlyNpc: true,", false, set(&M::totalHitTimes, 3), set(&M::npcHitTimes, 1)},
        {"CtrlDetect: {", true, set(&M::gravityCtrlKeepTime, 6), set(&M::wheelCtrlKeepTime, 6)},
        {"DoubleFlashDetect: {", true, set(&M::doubleFlashKeepTime, 1), set(&M::doubleFlashKeepTime, 1.1f)},
        {"FirstCameraDetect: {", true, set(&M::firstCameraKeepTime, 5), set(&M::firstCameraKeepTime, 5.1f)},
        {"FlashLightDetect: {", true, set(&M::openRightFlashTime, 2), set(&M::openLeftFlashTime, 2)},
        {"KeepMaxSpeedDetect: {", true, set(&M::maxSpeedKeepTime, 5), set(&M::maxSpeedKeepTime, 5.1f)},
        {"swperDetect: {", true, set(&M::swperKeepTime, 5), set(&M::swperKeepTime, 5.1f)},
        {"ParkFaildetect: {maxTime: 2,", false, set(&M::parkFailTimes, 1), set(&M::parkFailTimes, 2)},
        {"InGameTimeDetect: {maxTime: 30,", false, [] { Rule().time = 31; }, [] { Rule().time = 29; }},
        {"LowSpeedDetect: {keepTime: 1,", false, [this] { Pass(0.8); }, [this] { Pass(0.3); }},
        {"CarNeedDetect: {needPaint: true, needWheel: true,", true, [this] { Pass(1.8); }, [this] { Pass(0.3); }}};

    Play();
    MissionInfoUI& toasts = *Hud().missionInfoUI;
    toasts.isCanUse = false; // so that the reports queue up
    for (const auto& [detector, isSuccess, almost, enough] : cases) {
        toasts.infoList.clear();
        Make(fmt::format("components: {{{} missionId: 3}}}}", detector));
        almost();
        Frames(2);
        EXPECT_TRUE(toasts.infoList.empty()) << detector;

        enough();
        // Several frames pass, and the detectors of earlier rows are still there with their
        // counters past the mark. A report that came twice would make the queue longer than 1.
        Frames(5);
        ASSERT_EQ(toasts.infoList.size(), 1u) << detector;
        EXPECT_EQ(toasts.infoList[0].isSuccess, isSuccess) << detector;
        EXPECT_THAT(toasts.infoList[0].info, testing::StartsWith("TASK3 "));
    }

    toasts.infoList.clear();
    // Three detectors whose needs this bus does not meet. The 3 s wait is longer than the time
    // after which the paint and wheel row above reported.
    Make("components: {CarNeedDetect: [{needCar: true, CarName: car3}, {needFullLevel: true}, {needPaint: true, "
         "paintId: 2}]}");
    Pass(3);
    EXPECT_TRUE(toasts.infoList.empty());
}
