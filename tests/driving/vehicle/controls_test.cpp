/*
 * Checks how the on-screen control panel turns keys and fingers into the virtual axes that drive a
 * bus, and when the throttle burns fuel. ControlPanel opens a fresh panel after storing the wanted
 * layout. FuelledPedals builds on it and acts as the fuel tank itself, so a test can set the
 * percentage left and see whether burning was switched on. Input is followed by at least a frame
 * before an axis is read.
 */
#include "driving/vehicle/cab/truck_ui.h"
#include "driving/vehicle/controls/fuel_tank.h"
#include "driving/vehicle/controls/steering_layouts.h"
#include "driving/vehicle/controls/steering_wheel.h"
#include "engine/input/input.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/ui.h"
#include "foundation/data/mode_info.h"
#include "foundation/notifications/notification_center.h"
#include "support/player_input.h"

using namespace engine;

namespace {

float Axis(std::string_view name = "Horizontal") {
    return VirtualAxis::Read(AxisLayer::Main, name);
}

struct ControlPanel : EngineTest {
    // The old panel is destroyed at once, so that two never answer the same input, and the setting
    // is stored before the new panel is made. Without an argument the stored layout stays as it
    // is.
    void Open(std::optional<int> storedLayout = {}) {
        if (panel)
            panel->Object().DestroyNow();
        if (storedLayout)
            StoredSettings::SetInt("CtrlType", *storedLayout);
        panel = Instantiate<CarControlUI>("MobileCarControl");
        Frames(2);
    }

    Ref<CarControlUI> panel;
};

TEST_F(ControlPanel, ShowsOnlyTheStoredLayoutAndTheFirstForAnyOtherNumber) {
    // 3 and -1 are outside the three layouts, so the first is shown, but the stored number must
    // not be overwritten.
    for (const auto& [stored, shown] : {std::pair(1, 1), {2, 2}, {3, 0}, {-1, 0}}) {
        Open(stored);
        EXPECT_EQ(panel->nowId, shown);
        for (int id = 0; id < 3; ++id)
            EXPECT_EQ(panel->contrls[id]->IsActive(), id == shown);
        EXPECT_EQ(StoredSettings::Int("CtrlType"), stored);
    }
}

TEST_F(ControlPanel, TakesAChoiceOnlyWhenItIsAnnounced) {
    Open(7);
    auto& chooser =
        Make<CtrlChoose>("{components: {CtrlChoose: {yess: [A, B, C]}}, children: [{name: A}, {name: B}, {name: C}]}");
    Frames();
    EXPECT_TRUE(chooser.yess[0]->IsActive() && !chooser.yess[2]->IsActive());

    // The chooser marks the third choice by itself, while the panel stays on layout 0 until the
    // notification is posted and then switches within that call.
    chooser.Choose3();
    Frames();
    EXPECT_TRUE(!chooser.yess[0]->IsActive() && chooser.yess[2]->IsActive());
    EXPECT_EQ(panel->nowId, 0);
    NotificationCenter::DefaultCenter().PostNotification(&chooser, "FreashCtrl");
    EXPECT_EQ(panel->nowId, 2);
}

TEST_F(ControlPanel, ArrowsSteerGraduallyAndTheOnePressedLastWins) {
    Open();
    Input::PressKey("Right");
    Frames(10);
    EXPECT_NEAR(Axis(), 0.5, 0.01);
    // Right is still down here. Left takes over and runs the axis to -1, and letting go of Left
    // hands it back to Right.
    Input::PressKey("Left");
    Pass(0.6);
    EXPECT_EQ(Axis(), -1);
    Input::ReleaseKey("Left");
    Pass(0.7);
    EXPECT_EQ(Axis(), 1);
    Input::ReleaseKey("Right");
    Pass(0.4);
    EXPECT_EQ(Axis(), 0);
}

TEST_F(ControlPanel, TheWheelFollowsAFingerToItsLockAndSpringsBack) {
    Open(1);
    const Vec2 hub = FindFirst<SteeringWheel>()->Pose().Position();
    // Moves the finger round the hub at a radius of 90, with a frame for each point so that every
    // step is seen as a turn of its own.
    const auto dragTo = [&](std::initializer_list<Vec2> offsets) {
        for (const Vec2 offset : offsets) {
            Input::MovePointer(1, hub + offset * 90.0f);
            Frames();
        }
    };
    Input::PressPointer(1, hub + Vec2(0, 90));
    dragTo({{1, 0}});
    EXPECT_NEAR(Axis(), 0.5, 1e-3);
    // A quarter turn gave 0.5, so half a turn reaches 1 and the third quarter must be dropped. One
    // quarter back then reads 0.5; had the excess been stored up, it would still read 1.
    dragTo({{0, -1}, {-1, 0}});
    EXPECT_EQ(Axis(), 1);
    dragTo({{0, -1}});
    EXPECT_NEAR(Axis(), 0.5, 1e-3);
    Input::ReleasePointer(1, hub);
    Pass(0.2);
    EXPECT_EQ(Axis(), 0);

    Input::PressPointer(1, hub);
    dragTo({{1, 0}});
    EXPECT_EQ(Axis(), 0) << "a drag from the very centre has no direction to turn from";
}

TEST_F(ControlPanel, TheGearSwitchTurnsTheThrottleRoundEvenWhileItIsHeld) {
    Open();
    Input::PressKey("Up");
    Frames();
    for (const float expected : {1, -1, 1}) {
        EXPECT_EQ(Axis("Vertical"), expected);
        TapKey(*this, "R");
    }
}

struct FuelledPedals : ControlPanel, FuelTank {
    void Open(bool freeRide) {
        *finder = [this] { return this; };
        ModeInfo::GetSington()->GameStartSet();
        ModeInfo::GetSington()->SetIsFreeMode(freeRide);
        ControlPanel::Open();
    }

    void Press(std::string_view key, bool down = true) {
        down ? Input::PressKey(key) : Input::ReleaseKey(key);
        Frames();
    }

    // The finder's function holds a pointer to this fixture, so it must be emptied before the
    // fixture is gone.
    void TearDown() override { *finder = {}; }
    float PercentLeft() const override { return percent; }
    void SetBurning(bool on) override { burning = on; }

    float percent = 50;
    bool burning = false;
};

TEST_F(FuelledPedals, OnlyTheThrottleOfAFreeRideBurnsAndOnlyWhileItIsHeld) {
    for (const auto& [freeRide, key, burns] :
         {std::tuple(false, "Up", false), {true, "Down", false}, {true, "Up", true}}) {
        Open(freeRide);
        Press(key);
        EXPECT_EQ(burning, burns);
        // Either pedal must put exactly one of the two axes at 1, so the sum serves for both keys.
        EXPECT_EQ(Axis("Vertical") + Axis("Jump"), 1);
        Press(key, false);
        EXPECT_FALSE(burning);
    }
}

TEST_F(FuelledPedals, TheDregsBurnWithoutDriving) {
    Open(true);
    // With 0.1 percent left the throttle gives no drive, yet burning stays on even after the key
    // is released, so that the rest is used up.
    percent = 0.1f;
    Press("Up");
    EXPECT_EQ(Axis("Vertical"), 0);
    Press("Up", false);
    EXPECT_TRUE(burning);
}

TEST_F(FuelledPedals, AnEmptyTankNeverLeavesTheThrottleStuck) {
    Open(true);
    Press("Up");
    // The tank runs dry while the pedal is down, and the release must still bring the axis back to
    // 0.
    percent = 0;
    Press("Up", false);
    EXPECT_EQ(Axis("Vertical"), 0);
    EXPECT_TRUE(burning) << "so that the meter still stops the bus";

    percent = 50;
    Press("Up");
    // The key is still down, so it is this call alone that lifts the pedal.
    DirectionPadAxis::ReleaseFuelPedals();
    Frames();
    EXPECT_EQ(Axis("Vertical"), 0);
}

TEST_F(FuelledPedals, LeavingTheLevelWithTheThrottleHeldEndsTheBurning) {
    Open(true);
    Press("Up");
    EnterScene("Elsewhere");
    EXPECT_FALSE(burning);
}

TEST_F(FuelledPedals, AnotherFingerDoesNotLiftThePedal) {
    Open(true);
    const Vec2 pedal = *Ui::ClickPoint(panel->Get<TruckUi>()->carRunDir->Object());
    Input::PressPointer(1, pedal);
    Input::PressPointer(2, pedal);
    Input::ReleasePointer(1, pedal);
    Frames();
    EXPECT_EQ(Axis("Vertical"), 1);
    EXPECT_TRUE(burning);
}

} // namespace
