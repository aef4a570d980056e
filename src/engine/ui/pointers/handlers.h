#pragma once

#include "engine/core/maths.h"

// A component answers pointers by deriving publicly from these as well. An event rises from the graphic that was hit to
// the nearest object with a running handler of its kind, and goes to every such handler on that object.
namespace engine {

/// The mouse, a finger, or a key that stands for one. Pixels from the lower left of the screen.
struct Pointer {
    int id = 0; // never -1
    Vec2 position{0};
    /// Since the last event.
    Vec2 movement{0};
    Vec2 pressPosition{0};
    bool isDragging = false;
};

/// Whoever took the press gets the release, even when it has been hidden or covered since. When a drag passes to an
/// ancestor, the press passes with it.
class PressHandler {
public:
    virtual void OnPressed(const Pointer&) {}
    virtual void OnReleased(const Pointer&) {}
};

/// A press and a release on the same object, with no drag taken by an ancestor in between.
class ClickHandler {
public:
    virtual void OnClicked(const Pointer&) = 0;
};

/// Told for the object under the pointer and for all its ancestors.
class HoverHandler {
public:
    virtual void OnEntered(const Pointer&) {}
    virtual void OnLeft(const Pointer&) {}
};

class DragHandler {
public:
    virtual void OnDragStarted(const Pointer&) {}
    virtual void OnDragged(const Pointer&) = 0;
    virtual void OnDragEnded(const Pointer&) {}
};

class WheelHandler {
public:
    /// Away from the player is positive.
    virtual void OnWheelTurned(float notches) = 0;
};

} // namespace engine
