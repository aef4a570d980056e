/*
 * Collects device events between frames and presents them to the game as one unchanging picture
 * per frame. The event functions write to `coming`, the queries read `now`, and BeginFrame carries
 * one over to the other. Screen size and tilt stand outside this exchange and change at once.
 */
#include "engine/input/input.h"

#include "engine/core/per_run.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Kind = PointerAction::Kind;
using Keys = std::set<std::string, std::less<>>;

struct Snapshot {
    Keys held;
    std::set<int> pointersDown;
    Vec2 pointerPosition{0};

    // Only since the frame before.
    Keys pressed;
    // A key tapped between two frames is in both `pressed` and `released` but not in `held`, so a
    // quick tap is not lost.
    Keys released;
    std::string typed;
    std::vector<PointerAction> actions;
    bool wasPointerPressed = false;
};

struct State {
    Vec2 screenSize{1280, 720};
    Vec3 tilt{0};
    Snapshot now;
    Snapshot coming;
};

PerRun<State> state;

void Queue(const PointerAction& action) {
    state->coming.pointerPosition = action.position;
    state->coming.actions.push_back(action);
}

} // namespace

Vec2 Input::ScreenSize() {
    return state->screenSize;
}

bool Input::IsHeld(std::string_view key) {
    return state->now.held.contains(key);
}

bool Input::WasPressed(std::string_view key) {
    return state->now.pressed.contains(key);
}

bool Input::WasReleased(std::string_view key) {
    return state->now.released.contains(key);
}

std::string_view Input::TypedText() {
    return state->now.typed;
}

bool Input::WasPointerPressed() {
    return state->now.wasPointerPressed;
}

void Input::NotePointerPress() {
    // Written straight to `now`, so it is seen within the same frame; the next BeginFrame works
    // the flag out anew.
    state->now.wasPointerPressed = true;
}

std::span<const PointerAction> Input::PointerActions() {
    // The view is good only until the next BeginFrame, which replaces the list.
    return state->now.actions;
}

int Input::PointersHeld() {
    return static_cast<int>(state->now.pointersDown.size());
}

Vec3 Input::Tilt() {
    return state->tilt;
}

void Input::SetTilt(Vec3 tilt) {
    state->tilt = tilt;
}

void Input::SetScreenSize(Vec2 pixels) {
    // A window without area counts as one pixel each way, so dividing by the size never divides by
    // zero.
    state->screenSize = glm::max(pixels, 1.0f);
}

void Input::PressKey(std::string_view key) {
    // Only a key that was not held yet counts as pressed, so the repeats a keyboard sends while a
    // key stays down are ignored.
    if (state->coming.held.emplace(key).second)
        state->coming.pressed.emplace(key);
}

void Input::TypeText(std::string_view text) {
    state->coming.typed += text;
}

void Input::ReleaseKey(std::string_view key) {
    if (state->coming.held.erase(std::string(key)) > 0)
        state->coming.released.emplace(key);
}

void Input::PressPointer(int pointer, Vec2 position) {
    if (state->coming.pointersDown.insert(pointer).second)
        Queue({Kind::Press, pointer, position});
}

void Input::MovePointer(int pointer, Vec2 position) {
    // One move a frame, however often the device reports, so that a flick measures the same with every mouse.
    std::vector<PointerAction>& actions = state->coming.actions;
    // Only a move that is this pointer's latest action is replaced, which keeps moves on their
    // side of a press. Move to 10, press, move to 20 and move to 30 leaves move to 10, press and
    // move to 30.
    const auto latest = std::ranges::find(actions.rbegin(), actions.rend(), pointer, &PointerAction::pointer);
    if (latest != actions.rend() && latest->kind == Kind::Move)
        actions.erase(std::prev(latest.base()));
    Queue({Kind::Move, pointer, position});
}

void Input::ReleasePointer(int pointer, Vec2 position) {
    // A release without a press before it is dropped, as after ReleaseAll, which has already
    // cancelled the pointer.
    if (state->coming.pointersDown.erase(pointer))
        Queue({Kind::Release, pointer, position});
}

void Input::TurnWheel(Vec2 position, float notches) {
    Queue({Kind::Wheel, mouse, position, notches});
}

void Input::ReleaseAll() {
    // The keys are let go without entering `released`, so WasReleased does not report them;
    // pointers likewise get a Cancel and not a Release.
    state->coming.held.clear();
    for (int pointer : std::exchange(state->coming.pointersDown, {}))
        Queue({Kind::Cancel, pointer, state->coming.pointerPosition});
}

void Input::BeginFrame() {
    // Copied and not moved, because held keys, pointers that are down and the pointer position
    // must carry on into the next frame. Only what describes a single frame is cleared below.
    state->now = state->coming;
    state->now.wasPointerPressed = std::ranges::count(state->now.actions, Kind::Press, &PointerAction::kind) > 0;
    state->coming.pressed.clear();
    state->coming.released.clear();
    state->coming.typed.clear();
    state->coming.actions.clear();
}

} // namespace engine
