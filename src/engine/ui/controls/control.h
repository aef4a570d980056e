#pragma once

#include "engine/scene/event.h"
#include "engine/ui/pointers/handlers.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// What buttons, toggles and sliders share: they can be locked, swell under the pointer and give way to a press.
/// That shows only in how the object and its children are drawn; poses and colours stay as they are.
class Control : public Component, public PressHandler, public HoverHandler {
public:
    struct Look {
        float scale = 1;
        Color tint = colors::white;
    };

    bool interactable = true;
    /// How strongly it answers the pointer; 0 for a control that must lie still, such as a backdrop.
    float feedback = 1;

    void SetInteractable(bool value) { interactable = value; }
    Look CurrentLook() const;

    void OnPressed(const Pointer& pointer) override;
    void OnReleased(const Pointer& pointer) override;
    void OnEntered(const Pointer& pointer) override;
    void OnLeft(const Pointer& pointer) override;

private:
    /// From -1, pressed, to 1, under the pointer.
    float Lift() const;
    void Count(int& pointers, int change);

    int pressing = 0;
    int hovering = 0;
    float liftAtChange = 0;
    double changeTime = 0;

    DESCRIBE(Control, Component, interactable, feedback, SetInteractable)
};

} // namespace engine
