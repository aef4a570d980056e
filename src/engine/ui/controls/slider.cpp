/*
 * Turns a pointer's place on a track into a value, and a value into the anchors of the moving
 * parts. Presses and drags end in SetValue, which raises the event only for a real change, while
 * Show just updates the look.
 */
#include "engine/ui/controls/slider.h"

namespace engine {
namespace {

/// How far along the parent of the moving part the pointer is, from 0 to 1.
float ShareAlong(Flow flow, Ref<UiRect> part, const Pointer& pointer) {
    const UiRect& track = *Ref(part->Parent());
    const int axis = AxisOf(flow);
    const float place = track.Pose().ToLocal({pointer.position, 0})[axis];
    const float share = ShareBetween(track.Area().min[axis], track.Area().max[axis], place);
    return IsBackward(flow) ? 1 - share : share;
}

} // namespace

void Slider::SetValue(float newValue) {
    newValue = std::max(minValue, std::min(newValue, maxValue));
    // The value is stored before the event is raised, so listeners that read Value() get the new
    // one.
    if (std::exchange(value, newValue) == newValue)
        return;
    Show();
    onChange.Raise(value);
}

void Slider::OnPressed(const Pointer& pointer) {
    Control::OnPressed(pointer);
    OnDragged(pointer);
}

void Slider::OnDragged(const Pointer& pointer) {
    if (interactable)
        SetValue(Blend(minValue, maxValue, ShareAlong(direction, handle ? handle : fill, pointer)));
}

void Slider::OnEnable() {
    Show();
}

void Slider::Show() {
    const float share = ShareBetween(minValue, maxValue, value);
    if (fill)
        fill->SetAnchor(Band(direction, 0, share));
    // A band of no length: the handle is anchored at one point of its track.
    if (handle)
        handle->SetAnchor(Band(direction, share, share));
}

void ScrollBar::SetValue(float newValue) {
    const float before = value;
    Show(newValue, handleSize);
    if (value != before)
        onChange.Raise(value);
}

void ScrollBar::Show(float newValue, float newHandleSize) {
    value = Saturate(newValue);
    handleSize = Saturate(newHandleSize);
    const float start = value * (1 - handleSize);
    if (handle)
        handle->SetAnchor(Band(direction, start, start + handleSize));
}

void ScrollBar::OnPressed(const Pointer& pointer) {
    Control::OnPressed(pointer);
    if (!handle || !takesDrags)
        return;
    // With value 0.5 and size 0.2 the handle starts at 0.4, so a press at 0.45 grips it at 0.05
    // and moves nothing. A press at 0.9 misses it, grips the middle at 0.1 and sets (0.9 - 0.1) /
    // 0.8 = 1.
    grip = ShareAlong(direction, handle, pointer) - value * (1 - handleSize);
    if (grip < 0 || grip > handleSize) {
        grip = handleSize / 2;
        OnDragged(pointer);
    }
}

void ScrollBar::OnDragged(const Pointer& pointer) {
    // A handle as long as the track has no room to slide, and the division would be by zero.
    if (interactable && takesDrags && handle && handleSize < 1)
        SetValue((ShareAlong(direction, handle, pointer) - grip) / (1 - handleSize));
}

void ScrollBar::OnEnable() {
    Show(value, handleSize);
}

} // namespace engine
