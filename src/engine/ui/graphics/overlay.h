#pragma once

#include "engine/render/texture.h"
#include "engine/ui/layout/rect.h"

#include <string>
#include <vector>

namespace engine {

class DrawList;

/// What one call of OnOverlay is for. Each frame brings a layout call, one call for each thing that the first
/// pointer did, and a paint call whenever the frame is drawn.
struct OverlayEvent {
    enum class Kind { Layout, Paint, Press, Release, Drag, Wheel };

    Kind kind = Kind::Layout;
    Vec2 position{0};
    /// Of a drag, in pixels, up positive; of the wheel, notches away from the player.
    Vec2 delta{0};
};

/// A button or toggle that the overlay pass has drawn, as the last layout call found it.
struct OverlayControl {
    std::string label;
    Rect area;
};

/// What OnOverlay draws with: over all canvases, in pixels from the lower left. It draws only in the paint call; its
/// buttons and toggles answer the first pointer and take its presses from the canvases beneath them.
class Overlay {
public:
    explicit Overlay(DrawList& list, OverlayEvent event = {.kind = OverlayEvent::Kind::Paint})
        : list(list), event(event) {}

    Rect Screen() const;
    const OverlayEvent& Event() const { return event; }
    /// Without a texture, a plain rectangle.
    void Fill(Rect area, Color color, const Asset<Texture>& texture = nullptr);
    void Write(std::string_view text, Rect area, float fontSize, Color color, Spot align = {{0, 1}});

    /// The next place of the default layout, which stacks buttons down from the top left corner of the screen.
    /// True in the call in which a click on it ends.
    bool Button(std::string_view label);
    bool Button(Rect area, std::string_view label);
    /// The value, flipped in the call in which a click on it ends.
    bool Toggle(Rect area, bool on, std::string_view label);

    /// For the engine: the overlay pass's calls of this frame but the paint call.
    static void RunEvents();
    /// Those of the last layout call, in order.
    static const std::vector<OverlayControl>& Controls();
    /// One of those lies at the point, so that a press there is its own and reaches no canvas underneath.
    static bool TakesPressAt(Vec2 point);

private:
    bool Clicked(Rect area, std::string_view label);

    DrawList& list;
    OverlayEvent event;
    int laidOut = 0;
};

} // namespace engine
