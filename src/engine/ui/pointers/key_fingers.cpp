/*
 * Lets keys act as extra fingers, by sending presses, moves and lifts through PointerRouter just
 * as for real pointers. Each KeyFinger takes a pointer number when first enabled and stays
 * registered while disabled, so that WorkAll can still lift it. `landing` is the state that
 * decides between pressing, holding and lifting. KeyTilt stands apart and steers the input's tilt
 * directly.
 */
#include "engine/ui/pointers/key_fingers.h"

#include "engine/core/clock.h"
#include "engine/ui/pointers/pointer_router.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

using Kind = PointerAction::Kind;

struct Fingers {
    std::map<int, Ref<KeyFinger>> byPointer;
    int nextPointer = 1000; // far above those of real fingers
};

PerRun<Fingers> fingers;

/// 1 for right, -1 for left, 0 for both or neither.
float Steering(const std::string& leftKey, const std::string& rightKey) {
    return static_cast<float>(Input::IsHeld(rightKey) - Input::IsHeld(leftKey));
}

} // namespace

void KeyFinger::WorkAll() {
    for (auto entry = fingers->byPointer.begin(); entry != fingers->byPointer.end();) {
        if (entry->second) {
            entry++->second->Work();
        } else {
            // The finger is gone and cannot lift itself; the cancel releases what it held and
            // clears its contact.
            PointerRouter::Deliver({Kind::Cancel, entry->first});
            entry = fingers->byPointer.erase(entry);
        }
    }
}

bool KeyFinger::IsOnControl(std::string_view key) {
    return std::ranges::any_of(fingers->byPointer, [&](const auto& entry) {
        const Ref<KeyFinger>& finger = entry.second;
        return finger && finger->landing && std::ranges::count(finger->Keys(), key) > 0;
    });
}

void KeyFinger::MoveTo(Vec2 point) {
    PointerRouter::Deliver({Kind::Move, pointer, point});
}

void KeyFinger::OnEnable() {
    // Zero means no number yet, so enabling it again keeps the old one.
    if (pointer == 0) {
        pointer = fingers->nextPointer++;
        fingers->byPointer[pointer] = this;
    }
}

void KeyFinger::Work() {
    const std::vector<std::string> keys = Keys();
    const bool held = std::ranges::any_of(keys, Input::IsHeld);
    // A tap shorter than a frame may no longer be held, but still lands here and is lifted on the
    // next frame.
    const bool pressed = std::ranges::any_of(keys, Input::WasPressed);
    if (!held && !pressed && !landing)
        return;

    // A finger that is not running has no reachable point, which leads to Lift and a cancel.
    const std::optional<Vec2> reachable = IsRunning() ? Ui::ClickPoint(Object()) : std::nullopt;
    if (landing && held && reachable)
        return Hold();
    if (landing)
        return Lift(reachable);
    if (!reachable)
        return;

    // Set before the press is delivered, so IsOnControl is already true for whoever answers it.
    landing = ChooseLanding(*reachable);
    landedOnPress = pressed;
    if (pressed)
        Input::NotePointerPress();
    PointerRouter::Deliver({Kind::Press, pointer, *landing});
}

void KeyFinger::Lift(std::optional<Vec2> reachable) {
    // Only a release can click; a key held since before the control came, or a control out of
    // reach, ends in a cancel.
    const Kind kind = reachable && landedOnPress ? Kind::Release : Kind::Cancel;
    PointerRouter::Deliver({kind, pointer, reachable.value_or(*landing)});
    landing.reset();
}

Vec2 KeyTurn::ChooseLanding(Vec2 reachable) {
    turned = 0;
    const UiRect* wheel = Get<UiRect>();
    const float radius = wheel ? wheel->Size().y * Pose().Scale().y / 2 : 0;
    // For a wheel 200 units high at scale 1 this is 80 above the hub. If something else covers
    // that point, the reachable one serves.
    const Vec2 onRim = Vec2(Pose().Position()) + Vec2(0, 0.8f * radius);
    const SceneObject* hit = Ui::ObjectAt(onRim);
    return hit && Object().Contains(*hit) ? onRim : reachable;
}

void KeyTurn::Hold() {
    // A wheel cannot tell half a turn to the left from half a turn to the right.
    constexpr float longestStep = 90;
    // Right turns clockwise, which lowers the angle. At 400 degrees per second a frame of 0.05
    // seconds turns 20, and one of 0.3 is held to 90.
    turned -= Steering(leftKey, rightKey) * std::min(speed * Clock::FrameTime(), longestStep);
    const Vec2 hub = Pose().Position();
    // The whole turn is applied to the landing point each time, so rounding errors do not pull the
    // finger off its circle.
    MoveTo(hub + Vec2(AboutAxis(forwardAxis, turned) * Vec3(*landing - hub, 0)));
}

void KeyTilt::OnFrame() {
    const float goal = Steering(leftKey, rightKey) * fullTilt;
    Input::SetTilt({Approach(Input::Tilt().x, goal, speed * Clock::FrameTime()), 0, 0});
}

void KeyTilt::OnDisable() {
    // Otherwise the last tilt would stay on after the object is switched off.
    Input::SetTilt(Vec3(0));
}

} // namespace engine
