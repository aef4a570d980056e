/*
 * Checks how the orientation service turns a setting into requests to the device. By default an
 * automatic setting is not passed on at once: the service pins one orientation, then compares the
 * device with it frame by frame and releases the screen to automatic rotation when the device
 * turns to another allowed way. A fixed setting is requested directly and ends the pinned state.
 * The fixture holds screen and device separately, so a test has to move each of them itself,
 * calling Follow() after a pin to turn the screen.
 */
#include "promotion/orientation/promot_orientation_manager.h"

#include "engine/input/input.h"
#include "platform/os/desktop_os.h"
#include "support/engine_test.h"

using namespace PromotSystem;
using platform::DesktopOs;
using enum platform::ScreenOrientation;

namespace {

/// A phone whose screen and holder can point different ways.
class Orientation : public EngineTest {
public:
    // The window is wide at the start. The default AutoRotation allows both landscapes and neither
    // portrait, which is the start-up setting that the service picks up when it is made.
    Orientation() {
        engine::Input::SetScreenSize({800, 480});
        os.autoRotation = {};
    }

    /// The screen turns as the game asks it to, as a phone's does.
    void HoldScreen(platform::ScreenOrientation screen) { os.fixedScreenOrientation = screen; }
    void HoldDevice(platform::DeviceOrientation device) { os.fixedDeviceOrientation = device; }
    // Call it after SetOrientationConfig() to let the screen obey the request. AutomaticRotation
    // is skipped because it names no direction that a screen could be held in.
    void Follow() {
        if (os.requestedOrientation != AutomaticRotation)
            HoldScreen(os.requestedOrientation);
    }

    // The order is right, left, portrait, upside down, whereas platform::AutoRotation lists the
    // two portraits first. Automatic(false, false, true, true) therefore reaches the device as
    // {true, true, false, false}. The orientation field keeps its default, which makes the setting
    // automatic.
    static ScreenOrientationConfig Automatic(bool right, bool left, bool portrait, bool upsideDown) {
        return {.autorotateToLandscapeRight = right,
                .autorotateToLandscapeLeft = left,
                .autorotateToPortrait = portrait,
                .autorotateToPortraitUpsideDown = upsideDown};
    }

    DesktopOs& os = DesktopOs::Get();
};

} // namespace

TEST_F(Orientation, AutomaticSettingPinsTheScreenUntilTheDeviceTurnsToAnotherAllowedWay) {
    HoldScreen(LandscapeLeft);
    HoldDevice(platform::DeviceOrientation::FaceUp);
    PromotOrientationManager& manager = *PromotOrientationManager::Instance();
    // Neither landscape is allowed and a device lying face up points no way, so Portrait is
    // pinned. tempOrientation keeps the pinned way and preOrientation the way the screen was held
    // before.
    manager.SetOrientationConfig(Automatic(false, false, true, true));
    EXPECT_EQ(os.requestedOrientation, Portrait);
    EXPECT_TRUE(manager.needCheckScreenRotation);
    EXPECT_EQ(manager.tempOrientation, Portrait);
    EXPECT_EQ(manager.preOrientation, LandscapeLeft);
    Follow();

    HoldDevice(platform::DeviceOrientation::Portrait);
    Frames(3);
    EXPECT_TRUE(manager.needCheckScreenRotation) << "the device stays in the pinned orientation";

    // Upside down is allowed and differs from the pinned Portrait, so a single frame is enough to
    // end the pin and hand over to automatic rotation.
    HoldDevice(platform::DeviceOrientation::PortraitUpsideDown);
    Frames(1);
    EXPECT_FALSE(manager.needCheckScreenRotation);
    EXPECT_EQ(os.requestedOrientation, AutomaticRotation);
    EXPECT_EQ(os.autoRotation, (platform::AutoRotation{true, true, false, false}));
}

TEST_F(Orientation, PinsWhereTheRulesSayForEachScreenAndDevice) {
    using platform::DeviceOrientation;
    struct Case {
        ScreenOrientationConfig config;
        platform::ScreenOrientation screen;
        DeviceOrientation device;
        platform::ScreenOrientation pinned;
    };
    // In the first row the device points to an allowed way and is followed. A setting that allows
    // nothing still pins LandscapeRight, whatever the screen shows. For a device lying flat, the
    // screen and the setting decide: with only upside down allowed, a screen at LandscapeRight
    // goes to PortraitUpsideDown.
    const Case cases[] = {
        {Automatic(true, true, false, false), Portrait, DeviceOrientation::LandscapeRight, LandscapeRight},
        {Automatic(false, false, false, false), Portrait, DeviceOrientation::Portrait, LandscapeRight},
        {Automatic(true, false, false, false), LandscapeLeft, DeviceOrientation::FaceDown, LandscapeLeft},
        {Automatic(false, true, false, false), LandscapeRight, DeviceOrientation::FaceUp, LandscapeLeft},
        {Automatic(false, false, false, true), LandscapeRight, DeviceOrientation::FaceUp, PortraitUpsideDown},
        {Automatic(false, false, true, false), PortraitUpsideDown, DeviceOrientation::FaceUp, Portrait},
        {Automatic(false, false, false, false), PortraitUpsideDown, DeviceOrientation::Unknown, LandscapeRight},
    };
    PromotOrientationManager& manager = *PromotOrientationManager::Instance();
    for (const Case& test : cases) {
        // The rows share one manager, so the previous orientation is reset to keep one row from
        // influencing the next.
        manager.preOrientation = AutomaticRotation;
        HoldScreen(test.screen);
        HoldDevice(test.device);
        manager.SetOrientationConfig(test.config);
        EXPECT_EQ(os.requestedOrientation, test.pinned)
            << test.config.ToString() << " on " << engine::ToText(test.screen);
    }
}

TEST_F(Orientation, WithLandscapesAllowedStaysOnTheRightUntilTurnedLeft) {
    HoldScreen(Portrait);
    HoldDevice(platform::DeviceOrientation::LandscapeRight);
    PromotOrientationManager& manager = *PromotOrientationManager::Instance();
    manager.SetOrientationConfig(Automatic(true, true, false, false));
    Follow();
    // The device already points to the pinned LandscapeRight, so these frames must not release the
    // screen. Turning it to LandscapeLeft, the other allowed way, does.
    Frames(2);
    EXPECT_EQ(os.requestedOrientation, LandscapeRight);
    EXPECT_TRUE(manager.needCheckScreenRotation);
    HoldDevice(platform::DeviceOrientation::LandscapeLeft);
    Frames(1);
    EXPECT_FALSE(manager.needCheckScreenRotation);
}

TEST_F(Orientation, FixedSettingLeavesThePinnedStateAtOnce) {
    HoldScreen(Portrait);
    PromotOrientationManager& manager = *PromotOrientationManager::Instance();
    // Nothing is allowed, so this pins LandscapeRight and leaves the service checking. The fixed
    // setting that follows has to end that state without waiting for a frame.
    manager.SetOrientationConfig(Automatic(false, false, false, false));
    manager.SetOrientationConfig({.orientation = LandscapeLeft});
    EXPECT_FALSE(manager.needCheckScreenRotation);
    EXPECT_EQ(os.requestedOrientation, LandscapeLeft);
    EXPECT_EQ(manager.tempOrientation, LandscapeRight) << "kept from the pinned state";
    // The report gives the start-up setting, the target and then the running state. The four flags
    // are False because a fixed setting was given without any, and pre is Portrait because the
    // screen was held that way when it was pinned.
    EXPECT_EQ(manager.GetTargetConfigInfo(), manager.oldInitOrientationConfig.ToString() +
                                                 "\nTargetOrientation Config LandscapeLeft:False,False,False,False"
                                                 "\npre:Portrait, temp:LandscapeRight, needCheck:False, "
                                                 "hasSetAuto:(False)");
}

TEST_F(Orientation, UpsideDownIsAllowedOnlyWhileTheServiceAllowsIt) {
    PromotOrientationManager& manager = *PromotOrientationManager::Instance();
    manager.allowPortraitUpsideDown = false;
    // The setting asks for both portraits. The service clears upside down in the target that it
    // keeps.
    manager.SetOrientationConfig(Automatic(false, false, true, true));
    EXPECT_FALSE(manager.target.autorotateToPortraitUpsideDown);
}

TEST_F(Orientation, OldDefaultSetGoesStraightToTheDevice) {
    PromotOrientationManager& manager = *PromotOrientationManager::Instance();
    manager.useOldDefaultSet = true;
    // No pin comes first here: the device gets at once the request and the flags that the default
    // way reaches only after the device has turned.
    manager.SetOrientationConfig(Automatic(false, false, true, true));
    EXPECT_EQ(os.requestedOrientation, AutomaticRotation);
    EXPECT_EQ(os.autoRotation, (platform::AutoRotation{true, true, false, false}));
    EXPECT_FALSE(manager.needCheckScreenRotation);
}

TEST_F(Orientation, AvailabilityFollowsTheTable) {
    const auto fixed = [](platform::ScreenOrientation orientation) {
        return ScreenOrientationConfig{.orientation = orientation};
    };
    // The two landscapes are not treated alike: LandscapeLeft is available under a setting for
    // LandscapeRight, but LandscapeRight is not available under one for LandscapeLeft. Unknown and
    // AutomaticRotation are no directions, so they fail even when the setting names the same value
    // or allows every way.
    const std::tuple<platform::ScreenOrientation, ScreenOrientationConfig, bool> cases[] = {
        {LandscapeLeft, fixed(LandscapeRight), true},
        {LandscapeRight, fixed(LandscapeLeft), false},
        {Portrait, fixed(Portrait), true},
        {PortraitUpsideDown, fixed(Portrait), false},
        {Unknown, fixed(Unknown), false},
        {LandscapeLeft, Automatic(true, false, false, false), true},
        {LandscapeRight, Automatic(false, true, false, false), false},
        {PortraitUpsideDown, Automatic(false, false, false, true), true},
        {AutomaticRotation, Automatic(true, true, true, true), false},
    };
    for (const auto& [asked, config, available] : cases)
        EXPECT_EQ(PromotOrientationManager::CheckIsAvailableOrientation(asked, config), available)
            << engine::ToText(asked) << " under " << config.ToString();
}

TEST_F(Orientation, TheServiceIsMadeOnceAndTakesTheStartUpSetting) {
    HoldScreen(LandscapeRight);
    const engine::Ref<PromotOrientationManager> first = PromotOrientationManager::Instance();
    EXPECT_EQ(first->oldInitOrientationConfig.orientation, AutomaticRotation) << "both landscapes are allowed";
    // The word Config appears twice because the setting's name ends with it and ToString() adds
    // its own after the name, as in "TargetOrientation Config".
    EXPECT_EQ(first->oldInitOrientationConfig.ToString(), "Init Orientation Config Config AutomaticRotation:True,True,"
                                                          "False,False");
    EXPECT_EQ(first->target.name, "TargetOrientation");
    EXPECT_EQ(PromotOrientationManager::Instance(), first);

    // Once the service is destroyed, Instance() returns null instead of making another, so callers
    // have to check the result.
    first->Object().DestroyNow();
    EXPECT_FALSE(PromotOrientationManager::Instance()) << "never made twice";
}

TEST_F(Orientation, DirectionsFollowTheWindowOnTheDesktop) {
    EXPECT_EQ(PromotOrientationManager::screenOrientation(), LandscapeRight);
    // screenOrientation() tells the two landscapes apart, but screenDirection() folds them into
    // LandscapeLeft. Compare a direction only with another folded value.
    EXPECT_EQ(PromotOrientationManager::screenDirection(), LandscapeLeft);
    engine::Input::SetScreenSize({480, 800});
    EXPECT_EQ(PromotOrientationManager::screenOrientation(), Portrait);
    EXPECT_EQ(PromotOrientationManager::deviceDirection(), Portrait);
    // LandscapeRight becomes LandscapeLeft even though the window is tall now, while
    // AutomaticRotation takes the window's own shape.
    EXPECT_EQ(ScreenOrientationConfig::ClampScreenDirectionType(LandscapeRight), LandscapeLeft);
    EXPECT_EQ(ScreenOrientationConfig::ClampScreenDirectionType(AutomaticRotation), Portrait);
    engine::Input::SetScreenSize({800, 800});
    EXPECT_EQ(ScreenOrientationConfig::ClampScreenDirectionType(Portrait), LandscapeLeft) << "a square is wide";
}
