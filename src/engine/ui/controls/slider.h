#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

/// A value that the player drags along a track. The fill and the handle are anchored anew within their parents.
class Slider final : public Control, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    Flow direction = Flow::LeftToRight;
    Ref<UiRect> fill;
    Ref<UiRect> handle;
    Event<float> onChange;

    Slider() { feedback = 0; }

    float Value() const { return value; }
    /// Held to the range. Raises the event when that changes the value.
    void SetValue(float newValue);

    void OnPressed(const Pointer& pointer) override;
    void OnDragged(const Pointer& pointer) override;

private:
    void OnEnable() override;
    void Show();

    float value = 0;

    DESCRIBE(Slider, Control, value, minValue, maxValue, direction, fill, handle, onChange, SetValue)
};

/// A handle that shows, and sets, which part of something long is in view. It slides within its parent.
class ScrollBar final : public Control, public DragHandler {
public:
    Flow direction = Flow::LeftToRight;
    Ref<UiRect> handle;
    Event<float> onChange;
    /// Off, presses and drags are left to another component, which sets the value; the look still follows them.
    bool takesDrags = true;

    ScrollBar() { feedback = 0; }

    /// Both from 0 to 1.
    float Value() const { return value; }
    float HandleSize() const { return handleSize; }
    /// Raises the event when it changes the value.
    void SetValue(float newValue);
    /// Raises nothing.
    void Show(float newValue, float newHandleSize);

    void OnPressed(const Pointer& pointer) override;
    void OnDragged(const Pointer& pointer) override;

private:
    void OnEnable() override;

    float value = 0;
    float handleSize = 0.2f;
    /// How far along the handle it is held, in shares of the track.
    float grip = 0;

    DESCRIBE(ScrollBar, Control, value, handleSize, direction, handle, onChange, takesDrags, SetValue)
};

} // namespace engine
