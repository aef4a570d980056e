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

    void OnPressed(const Pointer& pointer) override;
    void OnReleased(const Pointer& pointer) override;
    void OnClicked(const Pointer& pointer) override;
    void OnEntered(const Pointer& pointer) override;
    void OnLeft(const Pointer& pointer) override;

    DESCRIBE(PointerRelay, Component, pressed, released, clicked, entered, left)
};

} // namespace engine
