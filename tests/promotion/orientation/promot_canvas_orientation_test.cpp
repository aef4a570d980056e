/*
 * Checks that a canvas swaps its reference size and its portrait or landscape items when the
 * window changes shape. ShowWindow() builds a scaled window with the component on a child object,
 * and the tests read the scaler, the two items and an event counter. Setting the screen size
 * before ShowWindow() tests the switch on enabling; setting it afterwards tests the switch while
 * running. Two tests also follow the requests that reach the device through
 * PromotOrientationManager.
 */
#include "promotion/orientation/promot_canvas_orientation.h"

#include "engine/input/input.h"
#include "platform/os/desktop_os.h"
#include "promotion/orientation/promot_orientation_manager.h"
#include "support/engine_test.h"

using namespace PromotSystem;
using engine::Vec2;
using platform::DesktopOs;

namespace {

class Counter : public engine::Component {
public:
    int raised = 0;
    void Count() { ++raised; }

    // Count is listed here so that the scene text can bind the event to it by name, as
    // ../Counter.Count.
    DESCRIBE(Counter, Component, raised, Count)
};

class CanvasOrientation : public EngineTest {
public:
    CanvasOrientation() { engine::Input::SetScreenSize({1280, 720}); }

    // The settings are pasted into the middle of a list in braces, so a text that is not empty
    // must end with a comma. The doubled braces are fmt's escapes for single ones. Paths begin
    // with ../ because the component sits on Layout, beside Tall and Wide.
    PromotCanvasOrientation& ShowWindow(std::string_view settings = "") {
        window = &Make(fmt::format(R"(
            name: Window
            components: {{Canvas: {{}}, CanvasScaler: {{referenceSize: [1920, 1080]}}, Counter: {{}}}}
            children:
              - name: Layout
                components:
                  PromotCanvasOrientation:
                    {{portraitStateItems: [../Tall], landscapeStateItems: [../Wide], {}
                      _canvasOrientationChangeEvent: [../Counter.Count]}}
              - {{name: Tall}}
              - {{name: Wide}}
            )",
                                   settings));
        return *window->FindBelow<PromotCanvasOrientation>();
    }

    Vec2 Reference() const { return window->Get<engine::CanvasScaler>()->referenceSize; }
    bool Shows(std::string_view child) const { return window->FindChild(child)->IsSwitchedOn(); }
    int Raised() const { return window->Get<Counter>()->raised; }

    engine::Ref<engine::SceneObject> window;
};

} // namespace

TEST_F(CanvasOrientation, FollowsTheWindowToPortraitAndBack) {
    ShowWindow();
    Frames(2);
    EXPECT_EQ(Reference(), Vec2(1920, 1080));
    EXPECT_TRUE(Shows("Wide"));
    EXPECT_FALSE(Shows("Tall"));
    // The window starts wide and the scaler is already 1920 by 1080, so nothing has changed and no
    // event is due.
    EXPECT_EQ(Raised(), 0);

    engine::Input::SetScreenSize({720, 1280});
    // The first check after enabling comes only after a wait, so time has to pass here; one frame
    // would not do. Later changes are seen within a frame.
    Pass(1.5);
    EXPECT_EQ(Reference(), Vec2(1080, 1920));
    EXPECT_TRUE(Shows("Tall"));
    EXPECT_FALSE(Shows("Wide"));
    EXPECT_EQ(Raised(), 1);

    engine::Input::SetScreenSize({1280, 720});
    Frames(1);
    EXPECT_EQ(Reference(), Vec2(1920, 1080)) << "within a frame once the first wait is over";
    // The event comes later than the new size, so a few more frames run before the count is read.
    Frames(3);
    EXPECT_EQ(Raised(), 2);
}

TEST_F(CanvasOrientation, SwitchesAtOnceWhenEnabledAndRaisesItsEventAtTheFramesEnd) {
    engine::Input::SetScreenSize({720, 1280});
    ShowWindow();
    EXPECT_EQ(Reference(), Vec2(1080, 1920));
    EXPECT_EQ(Raised(), 0);
    Frames(1);
    EXPECT_EQ(Raised(), 1);
}

TEST_F(CanvasOrientation, AsksForItsOwnOrientationWhileEnabledAndGivesTheStartUpOneBack) {
    DesktopOs& os = DesktopOs::Get();
    PromotCanvasOrientation& layout = ShowWindow("setDeviceOrientation: true, targetScreenOrientation: "
                                                 "{orientation: Portrait},");
    EXPECT_EQ(os.requestedOrientation, platform::ScreenOrientation::Portrait);
    // Switching the object off gives back the start-up setting, which allows both landscapes. The
    // service first pins LandscapeRight and keeps checking for the device to turn.
    layout.Object().SetActive(false);
    EXPECT_EQ(os.requestedOrientation, platform::ScreenOrientation::LandscapeRight) << "pinned, for both landscapes";
    EXPECT_TRUE(PromotOrientationManager::Instance()->needCheckScreenRotation);
}

TEST_F(CanvasOrientation, DoesNothingWithoutALiveService) {
    // Instance() gives null from here on, so both enabling and disabling the layout have to manage
    // without the service.
    PromotOrientationManager::Instance()->Object().DestroyNow();
    DesktopOs& os = DesktopOs::Get();
    PromotCanvasOrientation& layout = ShowWindow("setDeviceOrientation: true, targetScreenOrientation: "
                                                 "{orientation: Portrait},");
    layout.Object().SetActive(false);
    EXPECT_EQ(os.requestedOrientation, platform::ScreenOrientation::AutomaticRotation) << "nothing was asked";
}

TEST_F(CanvasOrientation, WithoutAScalerTheItemsFollowTheScreen) {
    // There is no CanvasScaler and so no reference size to swap; the items alone show the
    // orientation. They are children of this object, so their paths need no ../.
    engine::SceneObject& bare = Make(R"(
        name: Bare
        components: {PromotCanvasOrientation: {portraitStateItems: [Tall], landscapeStateItems: [Wide]}}
        children: [{name: Tall}, {name: Wide}]
        )");
    engine::Input::SetScreenSize({720, 1280});
    Frames(1);
    EXPECT_TRUE(bare.FindChild("Tall")->IsSwitchedOn());
    EXPECT_FALSE(bare.FindChild("Wide")->IsSwitchedOn());
}
