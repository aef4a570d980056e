#pragma once

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointers/handlers.h"

namespace engine {

/// Turns what pointers do on its object into events, for content to bind.
class PointerRelay : public Component, public PressHandler, public ClickHandler, public HoverHandler {
public:
    Event<> pressed;
    Event<> released;
    Event<> clicked;
    Event<> entered;
    Event<> left;

    void OnPressed(const Pointer&) override { pressed.Raise(); }
    void OnReleased(const Pointer&) override { released.Raise(); }
    void OnClicked(const Pointer&) override { clicked.Raise(); }
    void OnEntered(const Pointer&) override { entered.Raise(); }
    void OnLeft(const Pointer&) override { left.Raise(); }

    DESCRIBE(PointerRelay, Component, pressed, released, clicked, entered, left)
};

} // namespace engine
