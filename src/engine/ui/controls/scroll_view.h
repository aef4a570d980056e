#pragma once

#include "engine/ui/controls/slider.h"

namespace engine {

/// Lets the player drag content that is larger than its window. It does not clip: put a Mask on the window.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    /// What happens at the content's edge.
    enum class Ends { Open, Elastic, Firm };
    BOOST_DESCRIBE_NESTED_ENUM(Ends, Open, Elastic, Firm)

    Ref<UiRect> content;
    /// None for the object's own rectangle.
    Ref<UiRect> window;
    bool horizontal = true;
    bool vertical = true;
    Ends ends = Ends::Elastic;
    Ref<ScrollBar> horizontalBar;
    Ref<ScrollBar> verticalBar;
    /// Whether the content coasts on after it is let go.
    bool inertia = true;
    Vec2 velocity{0}; // units per second
    /// Whenever the content has moved, by a drag, a coast, the wheel, a bar or code, with the new Scrolled().
    Event<Vec2> onContentMoved;
    /// Whether the mouse wheel moves it.
    bool takesWheel = true;

    UiRect& Window() const;
    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right.
    Vec2 Scrolled() const;

    void OnDragStarted(const Pointer& pointer) override;
    void OnDragged(const Pointer& pointer) override;
    void OnDragEnded(const Pointer& pointer) override;
    void OnWheelTurned(float notches) override;

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    void OnDisable() override;

    Vec2 Axes() const { return {horizontal, vertical}; }
    /// The anchored positions at which the content leaves no gap in the window.
    Rect Range() const;
    Vec2 InContentSpace(Vec2 screenPoint) const;
    void Coast(float seconds);
    void ScrollAlong(int axis, float share);
    void ShowBars();

    std::optional<int> dragger;
    /// From the pointer to the content's position, while it is dragged.
    Vec2 grip{0};
    Vec2 lastPosition{0};
    /// Where the content was when the last frame ended.
    std::optional<Vec2> seenPosition;

    DESCRIBE(ScrollView, Component, content, window, horizontal, vertical, ends, inertia, horizontalBar, verticalBar,
             onContentMoved, takesWheel)
};

} // namespace engine
