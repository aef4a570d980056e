#pragma once

#include "engine/input/virtual_axis.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointers/handlers.h"

/// An area of the screen whose drags feed the touch axes "TX" and "TY", in pixels a second. A drag to the right
/// gives a positive "TX", and a drag upwards a negative "TY".
class DragPad : public engine::Component, public engine::DragHandler {
public:
    void OnDragged(const engine::Pointer& pointer) override { moved += pointer.movement; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    engine::VirtualAxis across, up;
    /// Since the last frame.
    engine::Vec2 moved{0};

    DESCRIBE(DragPad, Component)
};
