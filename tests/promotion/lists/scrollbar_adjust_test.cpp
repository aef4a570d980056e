/*
 * Checks a scrollbar whose visible handle is a copy that can be dragged from beside the bar.
 * ShowBar builds the bar, Hold and LetGo play the pointer, and the tests compare the copy's
 * position with the bar's value in both directions.
 */
#include "promotion/lists/scrollbar_adjust.h"

#include "engine/input/input.h"
#include "engine/ui/graphics/ui_image.h"
#include "support/screen_test.h"

using namespace PromotSystem;
using engine::Vec2;

namespace {

/// A bar 500 long across the middle of the screen, at (150..650, 240).
class FreeHandle : public ScreenTest {
public:
    // The handle size is a share of the bar: 0.2 of 500 makes a handle 100 long.
    ScrollbarAdjust& ShowBar(float handleSize = 0.2f) {
        ScrollbarAdjust& adjust = Show<ScrollbarAdjust>(R"(
            name: Bar
            rect: {size: [500, 20]}
            components: {UiImage: {}, ScrollBar: {handle: Handle}, ScrollbarAdjust: {expandScrollBarAreaValue: 3}}
            children: [{name: Handle, rect: {anchor: stretch, size: 0}, components: {UiImage: {}}}]
            )");
        bar = adjust.scrollbar;
        bar->Show(0.5f, handleSize);
        Frames(1);
        return adjust;
    }

    // The press gets a frame of its own before the pointer moves, so that the drag begins at the
    // first point.
    void Hold(Vec2 at, Vec2 to) {
        engine::Input::PressPointer(engine::Input::mouse, at);
        Frames(1);
        engine::Input::MovePointer(engine::Input::mouse, to);
        Frames(2);
    }

    void LetGo(Vec2 at) {
        engine::Input::ReleasePointer(engine::Input::mouse, at);
        Frames(1);
    }

    engine::Ref<engine::ScrollBar> bar;
};

} // namespace

TEST_F(FreeHandle, FollowsTheBarsValueWithinItsReach) {
    ScrollbarAdjust& adjust = ShowBar();
    EXPECT_FALSE(adjust.handle->Get<engine::UiImage>()->IsEnabled()) << "the bar's own handle is hidden";
    // The area is three times the bar's height of 20.
    EXPECT_EQ(adjust.expandArea->Size(), Vec2(500, 60));
    EXPECT_EQ(adjust.targetCloneHandle->Size(), Vec2(100, 20));
    // The copy can travel 500 - 100 = 400, which is 200 to either side of the middle.
    for (const auto& [value, x] : {std::pair{1.0f, 200.0f}, {0.0f, -200.0f}, {0.5f, 0.0f}}) {
        bar->Show(value, 0.2f);
        Frames(1);
        EXPECT_EQ(adjust.targetCloneHandle->Position(), Vec2(x, 0)) << value;
    }
}

TEST_F(FreeHandle, IsTakenBesideTheBarAndSetsTheValueWhereItIsHeld) {
    ScrollbarAdjust& adjust = ShowBar();
    // The bar covers y 230 to 250 and the widened area 210 to 270, so 265 misses the bar but hits
    // the area. Moving 100 gives 100 / 500 / 0.8 + 0.5 = 0.75.
    Hold({400, 265}, {500, 265});
    EXPECT_TRUE(adjust.drag);
    EXPECT_EQ(adjust.targetCloneHandle->Position(), Vec2(100, 0));
    EXPECT_FLOAT_EQ(bar->Value(), 100.0f / 500 / 0.8f + 0.5f);

    engine::Input::MovePointer(engine::Input::mouse, {900, 300});
    Frames(2);
    EXPECT_EQ(adjust.targetCloneHandle->Position(), Vec2(200, 0)) << "clamped to the bar";
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    LetGo({900, 300});
    EXPECT_FALSE(adjust.drag);
}

TEST_F(FreeHandle, OnAListShorterThanItsViewItRestsInTheMiddle) {
    // A handle as long as the bar leaves no travel, so the share would be divided by 1 - 1 = 0.
    ScrollbarAdjust& adjust = ShowBar(1);
    Hold({400, 240}, {600, 240});
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f) << "left alone, never not-a-number";
    EXPECT_EQ(adjust.targetCloneHandle->Position(), Vec2(0, 0));
    LetGo({600, 240});
}

TEST_F(FreeHandle, SwitchesItselfOffWithoutABar) {
    // The object has no ScrollBar.
    ScrollbarAdjust& adjust = Show<ScrollbarAdjust>("components: {ScrollbarAdjust: {}}");
    Frames(1);
    EXPECT_FALSE(adjust.IsEnabled());
}
