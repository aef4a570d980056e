/*
 * Works out how a control looks from counts of the pointers on it. Count starts a new blend
 * whenever a pointer comes or goes, and Lift derives the current state from the time since, so
 * nothing here has to run per frame.
 */
#include "engine/ui/controls/control.h"

#include "engine/core/clock.h"

namespace engine {
namespace {

constexpr float swell = 0.045f;       // of its size, under the pointer
constexpr float pressedShade = 0.14f; // how much darker it is when pressed
constexpr float settleRate = 28;      // per second
constexpr Color lockedTint{0.66f, 0.68f, 0.72f, 1};

} // namespace

Control::Look Control::CurrentLook() const {
    if (!interactable)
        return {1, feedback > 0 ? lockedTint : colors::white};
    const float lift = Lift() * feedback;
    // Only a press darkens: fully pressed, at feedback 1, the brightness is 0.86.
    const float brightness = 1 + pressedShade * std::min(lift, 0.0f);
    return {1 + swell * lift, {brightness, brightness, brightness, 1}};
}

void Control::OnPressed(const Pointer&) {
    Count(pressing, 1);
}

void Control::OnReleased(const Pointer&) {
    Count(pressing, -1);
}

void Control::OnEntered(const Pointer&) {
    Count(hovering, 1);
}

void Control::OnLeft(const Pointer&) {
    Count(hovering, -1);
}

float Control::Lift() const {
    const float goal = pressing > 0 ? -1 : (hovering > 0 ? 1 : 0);
    const auto elapsed = static_cast<float>(Clock::UnscaledTime() - changeTime);
    return Blend(goal, liftAtChange, std::exp(-settleRate * elapsed));
}

void Control::Count(int& pointers, int change) {
    // Taken before the time and the count change, so that the blend goes on from what is showing.
    liftAtChange = Lift();
    changeTime = Clock::UnscaledTime();
    pointers = std::max(0, pointers + change);
}

} // namespace engine
