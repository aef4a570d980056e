/*
 * Checks the overlay's immediate-mode controls: clicks, drags, and who gets a press when overlay
 * and canvas overlap. OverlayLog draws its controls anew in its overlay callback and records the
 * answers there, so frames must run before Overlay::Controls() lists anything to aim at. The tests
 * then tap or drag at the listed areas and read the log.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/overlay.h"
#include "engine/ui/ui.h"
#include "support/screen_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Draws one button in the default layout and a toggle, and notes what the overlay pass told it.
class OverlayLog : public Component {
public:
    int clicks = 0;
    bool on = false;
    std::vector<Vec2> drags;

private:
    void OnOverlay(Overlay& overlay) override {
        if (overlay.Button("Go"))
            ++clicks;
        // Toggle is given the current state and returns the next one, so the result has to be
        // stored; dropping it would leave the switch as it was.
        on = overlay.Toggle({{10, 10}, {190, 26}}, on, "Switch");
        if (overlay.Event().kind == OverlayEvent::Kind::Drag)
            drags.push_back(overlay.Event().delta);
    }

    DESCRIBE(OverlayLog, Component)
};

using OverlayTest = ScreenTest;

} // namespace

TEST_F(OverlayTest, AButtonTakesAClickThatBeginsAndEndsOnIt) {
    OverlayLog& log = Make<OverlayLog>("components: {OverlayLog: {}}");
    Frames();
    ASSERT_EQ(Overlay::Controls().size(), 2);
    // A copy of the area, so that it stays usable while later frames draw the controls again.
    const Rect button = Overlay::Controls()[0].area;
    EXPECT_EQ(Overlay::Controls()[0].label, "Go");
    // The default layout starts at the top left corner.
    EXPECT_EQ(button.max.y, 480 - 10);
    EXPECT_EQ(button.min.x, 10);

    Tap(*this, button.Center());
    EXPECT_EQ(log.clicks, 1);
    // First a drag that ends on the button but begins 200 below it, then one that begins on it and
    // ends 300 to its right. Neither is a click, so the count stays at 1.
    Drag(*this, button.Center() + Vec2(0, -200), button.Center(), 4);
    Drag(*this, button.Center(), button.Center() + Vec2(300, 0), 4);
    EXPECT_EQ(log.clicks, 1);

    Tap(*this, Overlay::Controls()[1].area.Center());
    EXPECT_TRUE(log.on);
    Tap(*this, Overlay::Controls()[1].area.Center());
    EXPECT_FALSE(log.on);
}

TEST_F(OverlayTest, ADragComesAsItsMovesWithTheirDeltas) {
    OverlayLog& log = Make<OverlayLog>("components: {OverlayLog: {}}");
    Frames();
    Drag(*this, {400, 200}, {460, 170}, 3);
    // The way of (60, -30) in 3 steps gives (20, -10) for each; the deltas are steps, not
    // distances from the start.
    EXPECT_THAT(log.drags, ElementsAre(Vec2(20, -10), Vec2(20, -10), Vec2(20, -10)));
}

TEST_F(OverlayTest, ItsControlsTakeThePressesFromTheCanvasUnderneath) {
    OverlayLog& log = Make<OverlayLog>("components: {OverlayLog: {}}");
    Button& backdrop = Show<Button>("{rect: {anchor: stretch}, components: {UiImage: {}, Button: {}}}");
    int backdropClicks = 0;
    backdrop.onClick.Add(&backdrop, [&] { ++backdropClicks; });
    Frames();

    // The backdrop fills the whole canvas, so a press that the overlay let through would count
    // there.
    for (const OverlayControl& control : Overlay::Controls())
        Tap(*this, control.area.Center());
    EXPECT_EQ(log.clicks, 1);
    EXPECT_TRUE(log.on);
    EXPECT_EQ(backdropClicks, 0);
    // A control that they half cover is clicked where it shows.
    Button& corner = Show<Button>(
        "{rect: {anchor: top-left, pivot: top-left, size: [200, 60]}, components: {UiImage: {}, Button: {}}}");
    int cornerClicks = 0;
    corner.onClick.Add(&corner, [&] { ++cornerClicks; });
    Frames();
    // The corner button spans x 0 to 200 and y 420 to 480, with the overlay's button lying over it
    // from (10, 470). ClickPoint has to find a spot that is left free.
    const std::optional<Vec2> point = Ui::ClickPoint(corner.Object());
    ASSERT_TRUE(point);
    EXPECT_FALSE(Overlay::TakesPressAt(*point));
    Tap(*this, *point);
    EXPECT_EQ(cornerClicks, 1);
    EXPECT_EQ(log.clicks, 1);

    // Beside them the canvas takes its clicks, and a drag from a control onto it clicks nothing there either.
    Tap(*this, {400, 240});
    EXPECT_EQ(backdropClicks, 1);
    // Pressed on the overlay's button and released over the backdrop: press and release fall on
    // different targets, so neither counts a click.
    Drag(*this, Overlay::Controls()[0].area.Center(), {400, 240}, 4);
    EXPECT_EQ(backdropClicks, 1);
    EXPECT_EQ(log.clicks, 1);
}
