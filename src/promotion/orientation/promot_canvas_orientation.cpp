/*
 * Swaps the width and height of a canvas's reference size so that its shape follows the screen.
 * OnEnable and OnFrame call CheckCanvasOrientation, which compares the two directions and, when
 * they differ, starts SetCanvasOrientation, a task spread over frames. inChangeCanvasOrientation
 * ties the two together: while it is set, OnFrame starts no further switch and leaves the state
 * items alone. Separately, enabling and disabling can ask PromotOrientationManager to turn the
 * device itself.
 */
#include "promotion/orientation/promot_canvas_orientation.h"

#include "foundation/ui/toggle_active.h"
#include "promotion/orientation/promot_orientation_manager.h"
#include "promotion/protocol/promot_debug.h"

namespace PromotSystem {

using engine::Clock;
using engine::ToText;
using Manager = PromotOrientationManager;

void PromotCanvasOrientation::OnEnable() {
    CheckCanvasOrientation();
    inChangeCanvasOrientation = false;
    // Holds back the checks in OnFrame, though not the one just made: with the default delay of 1,
    // the next comes about a second after enabling.
    detectCanvasOrientationLeft = detectCanvasOrientationDelay;
    Trace(fmt::format("PromotCanvasOrientation.OnEnable. detect:{0}, delay left:{1}", ToText(detectCanvasOrientation),
                      ToText(detectCanvasOrientationLeft)));
    if (setDeviceOrientation)
        ChangeDeviceToTargetScreenOrientation();
}

void PromotCanvasOrientation::OnDisable() {
    if (setDeviceOrientation)
        ChangeDeviceBackToScreenOrientation();
}

void PromotCanvasOrientation::OnFrame() {
    // The countdown is tested before this frame's time is taken off. The debug line below is
    // traced just in frames that make no check.
    if (detectCanvasOrientation && !inChangeCanvasOrientation && detectCanvasOrientationLeft <= 0) {
        CheckCanvasOrientation();
    } else if (showDebugLog) {
        const std::string canvas = rootCanvasScaler() ? ToText(canvasDirection()) : " null Canvas";
        Trace(fmt::format(" target : {0}, Canvas : {1}, Device : {2}, Delay Left{3}, inchangeing {4}",
                          ToText(Manager::screenDirection()), canvas, ToText(Manager::deviceDirection()),
                          ToText(detectCanvasOrientationLeft), ToText(inChangeCanvasOrientation)));
    }

    // Unscaled time keeps the countdown running when game time is slowed or stopped. It ends once
    // below zero: 0.01 left and a frame of 0.016 give -0.006, which then stays.
    if (detectCanvasOrientationLeft >= 0)
        detectCanvasOrientationLeft -= Clock::UnscaledFrameTime();

    // Without a scaler there is no canvas shape to read, so the screen's direction picks the
    // items.
    if (!inChangeCanvasOrientation && (!portraitStateItems.empty() || !landscapeStateItems.empty()))
        FreshStateItems(rootCanvasScaler() ? canvasDirection() : Manager::screenDirection());
}

void PromotCanvasOrientation::CheckCanvasOrientation() {
    if (!rootCanvasScaler())
        return;
    const ScreenOrientation screen = Manager::screenDirection();
    // Both sides are Portrait or LandscapeLeft here, so a turn from one landscape side to the
    // other starts no switch.
    if (screen != canvasDirection()) {
        SetCanvasToOrientation(screen);
        return;
    }
    Trace(fmt::format("PromotCanvasOrientation.CheckCanvasOrientation target : {0}, Canvas : {1}, Device : {2}, Delay "
                      "Left{4}, inchangeing {5}, Time: {3} ",
                      ToText(screen), ToText(canvasDirection()), ToText(Manager::deviceDirection()),
                      ToText(Clock::UnscaledTime()), ToText(detectCanvasOrientationLeft),
                      ToText(inChangeCanvasOrientation)));
}

void PromotCanvasOrientation::SetCanvasToOrientation(ScreenOrientation target) {
    Trace(fmt::format("PromotCanvasOrientation.SetCanvasToOrientation. target : {0}, Canvas : {1}, Device : {2}",
                      ToText(target), ToText(canvasDirection()), ToText(Manager::deviceDirection())));
    StartTask(SetCanvasOrientation(target));
}

engine::Task PromotCanvasOrientation::SetCanvasOrientation(ScreenOrientation target) {
    Trace(fmt::format("PromotCanvasOrientation.SetCanvasOrientation. target:({0})", ToText(target)));
    if (target == ScreenOrientation::AutomaticRotation) {
        TriggerCanvasOrientationChangeEvent();
        PromotDebug::Log(fmt::format("PromotCanvasOrientation. Ignore SetCanvasOrientation : {0}", ToText(target)));
        co_await engine::NextFrame();
    }

    // Set before the size changes, so that OnFrame doesn't start a second switch while this task
    // waits.
    inChangeCanvasOrientation = true;
    target = ScreenOrientationConfig::ClampScreenDirectionType(target);
    const bool portrait = target == ScreenOrientation::Portrait;
    if (engine::CanvasScaler* scaler = rootCanvasScaler()) {
        // Sorting the two sides makes the result independent of the present shape: 1080 x 1920
        // becomes 1920 x 1080 for landscape, and a second landscape request leaves it so.
        const engine::Vec2 reference = scaler->referenceSize;
        const float small = std::min(reference.x, reference.y);
        const float large = std::max(reference.x, reference.y);
        scaler->referenceSize = portrait ? engine::Vec2(small, large) : engine::Vec2(large, small);
    }
    FreshStateItems(target);

    // Listeners hear of the switch at the end of the frame, when the new size and items are
    // already set. The flag is held through one more frame before OnFrame may check again.
    co_await engine::EndOfFrame();
    TriggerCanvasOrientationChangeEvent();
    co_await engine::NextFrame();
    co_await engine::EndOfFrame();

    inChangeCanvasOrientation = false;
    Trace(fmt::format("PromotCanvasOrientation. End SetCanvasOrientation : {0}", ToText(target)));
}

void PromotCanvasOrientation::FreshStateItems(ScreenOrientation direction) {
    // A direction other than these two, such as Unknown, passes false for both lists.
    ToggleActive(portraitStateItems, direction == ScreenOrientation::Portrait);
    ToggleActive(landscapeStateItems, direction == ScreenOrientation::LandscapeLeft);
}

void PromotCanvasOrientation::TriggerCanvasOrientationChangeEvent() {
    _canvasOrientationChangeEvent.Raise();
}

void PromotCanvasOrientation::ChangeDeviceToTargetScreenOrientation() {
    // At quit the service may be gone before the windows that ask it.
    if (const engine::Ref<Manager> manager = Manager::Instance())
        manager->SetOrientationConfig(targetScreenOrientation);
}

void PromotCanvasOrientation::ChangeDeviceBackToScreenOrientation() {
    // This returns to the setting the manager saved when it was made, not to the one in force just
    // before this window was enabled.
    if (const engine::Ref<Manager> manager = Manager::Instance())
        manager->SetToInitOrientationConfig();
}

engine::CanvasScaler* PromotCanvasOrientation::rootCanvasScaler() {
    // _rootParentItem doubles as the mark that the search was made. Once it is set, an object with
    // no scaler above it isn't searched again each frame, and a scaler added later goes unnoticed.
    if (!_rootCanvasScaler && !_rootParentItem)
        _rootCanvasScaler = Object().FindAbove<engine::CanvasScaler>();
    if (!_rootParentItem)
        _rootParentItem = &Object().Root().Pose();
    return _rootCanvasScaler.Get();
}

ScreenOrientation PromotCanvasOrientation::canvasDirection() {
    const engine::CanvasScaler* scaler = rootCanvasScaler();
    if (!scaler)
        return ScreenOrientation::Unknown;
    // Equal sides count as landscape.
    return scaler->referenceSize.x < scaler->referenceSize.y ? ScreenOrientation::Portrait
                                                             : ScreenOrientation::LandscapeLeft;
}

void PromotCanvasOrientation::Trace(std::string_view line) const {
    // The caller has built the text by now, whatever the flag says; OnFrame tests the flag itself
    // first to spare that work.
    if (showDebugLog)
        PromotDebug::Log(line);
}

} // namespace PromotSystem
