/*
 * Feeds key, pointer and axis input by hand and checks what the game gets to see of it. Keys and
 * pointers pass through Frames(): what was fed in before it can be queried after it. Axes skip
 * that step, so a value that is set or written can be read at once.
 */
#include "engine/input/input.h"
#include "engine/input/virtual_axis.h"
#include "support/engine_test.h"

using namespace engine;

using InputTest = EngineTest;

TEST_F(InputTest, APressLastsOneFrameAndDoesNotRepeat) {
    Input::PressKey("A");
    // A press shows only once a frame has run, so a query before that still says no.
    EXPECT_FALSE(Input::WasPressed("A"));
    Frames();
    EXPECT_TRUE(Input::WasPressed("A"));

    // Pressing a key that is still down, as key repeat does, keeps it held but must not count as a
    // new press.
    Input::PressKey("A");
    Frames();
    EXPECT_FALSE(Input::WasPressed("A"));
    EXPECT_TRUE(Input::IsHeld("A"));
}

TEST_F(InputTest, ATapBetweenTwoFramesIsNotLost) {
    Input::PressKey("A");
    Input::ReleaseKey("A");
    Frames();
    EXPECT_TRUE(Input::WasPressed("A"));
    EXPECT_FALSE(Input::IsHeld("A"));
}

TEST_F(InputTest, LosingFocusReleasesKeysAndPointers) {
    Input::PressKey("Up");
    Input::PressPointer(1, {5, 5});
    Input::PressPointer(2, {9, 9});
    Frames();

    Input::ReleaseAll();
    Frames();
    EXPECT_FALSE(Input::IsHeld("Up"));
    std::vector<int> cancelled;
    for (const PointerAction& action : Input::PointerActions())
        if (action.kind == PointerAction::Kind::Cancel)
            cancelled.push_back(action.pointer);
    EXPECT_EQ(cancelled, (std::vector<int>{1, 2}));

    // Both pointers were already cancelled, so neither a late release nor a second ReleaseAll may
    // report them again.
    Input::ReleasePointer(1, {5, 5});
    Input::ReleaseAll();
    Frames();
    EXPECT_TRUE(Input::PointerActions().empty());
}

TEST_F(InputTest, AnAxisIsSeenOnlyInItsLayerAndOutlivesTheOneItReplaced) {
    VirtualAxis first;
    VirtualAxis second;
    first.Register(AxisLayer::Main, "Horizontal");
    second.Register(AxisLayer::Main, "Horizontal");
    first.Set(-1);
    second.Set(0.5f);
    // Both axes share a layer and a name. Removing the replaced one must leave its successor
    // registered, so 0.5 stays readable.
    first.Unregister();
    EXPECT_EQ(VirtualAxis::Read(AxisLayer::Main, "Horizontal"), 0.5f);
    EXPECT_EQ(VirtualAxis::Read(AxisLayer::Second, "Horizontal"), 0);

    second.Unregister();
    VirtualAxis::Write(AxisLayer::Second, "Horizontal", 1);
    EXPECT_EQ(VirtualAxis::Read(AxisLayer::Main, "Horizontal"), 0);
    EXPECT_EQ(VirtualAxis::Read(AxisLayer::Second, "Horizontal"), 1);
}
