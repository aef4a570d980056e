/*
 * Turns the start, movement and end of a pointer drag into three events that carry no pointer, so
 * a listener must find out for itself how far things have moved.
 */
#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/pointers/handlers.h"

namespace MobileScreenshot {

/// Passes the drags over the gallery's pages on to whoever the content names.
class MobileScreenshotScrollRect : public engine::Component, public engine::DragHandler {
public:
    engine::Event<> onBeginDragEvent;
    engine::Event<> onDragEvent;
    engine::Event<> onEndDragEvent;

    void OnBeginDrag(const engine::Pointer&) { onBeginDragEvent.Raise(); }
    void OnDrag(const engine::Pointer&) { onDragEvent.Raise(); }
    void OnEndDrag(const engine::Pointer&) { onEndDragEvent.Raise(); }

private:
    // The overrides go through the public methods, so a direct call to OnBeginDrag raises the same
    // event as a real drag.
    void OnDragStarted(const engine::Pointer& pointer) override { OnBeginDrag(pointer); }
    void OnDragged(const engine::Pointer& pointer) override { OnDrag(pointer); }
    void OnDragEnded(const engine::Pointer& pointer) override { OnEndDrag(pointer); }

    DESCRIBE(MobileScreenshotScrollRect, Component, onBeginDragEvent, onDragEvent, onEndDragEvent)
};

} // namespace MobileScreenshot
