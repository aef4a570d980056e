/*
 * Plays pointer and keys into the engine's input, with a frame after each change so that the game
 * sees it. Click finds a point on the control and taps it, and a tap is a drag without moves.
 */
#include "support/player_input.h"

#include "engine/input/input.h"
#include "engine/ui/ui.h"

using namespace engine;

bool Click(EngineTest& test, SceneObject& control) {
    const std::optional<Vec2> point = Ui::ClickPoint(control);
    if (point)
        Tap(test, *point);
    return point.has_value();
}

void Tap(EngineTest& test, Vec2 point) {
    Drag(test, point, point, 0);
}

void Drag(EngineTest& test, Vec2 from, Vec2 to, int steps) {
    Input::PressPointer(Input::mouse, from);
    test.Frames();
    // With 0 steps this is skipped, and so is the division by steps.
    for (int step = 1; step <= steps; ++step) {
        Input::MovePointer(Input::mouse, Blend(from, to, static_cast<float>(step) / steps));
        test.Frames();
    }
    Input::ReleasePointer(Input::mouse, to);
    test.Frames();
}

void TapKey(EngineTest& test, std::string_view key) {
    Input::PressKey(key);
    test.Frames();
    Input::ReleaseKey(key);
    test.Frames();
}
