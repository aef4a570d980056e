#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/pointers/handlers.h"

namespace PromotSystem {

/// Lets the player grab a scroll bar anywhere, also a little beside it: a free handle follows the finger along the
/// bar, and its place sets the bar's value.
class ScrollbarAdjust : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    /// None for the bar on its own object.
    engine::Ref<engine::ScrollBar> scrollbar;
    engine::Ref<engine::ScrollView> scrollRect;
    /// The bar's track; none for the bar's rectangle.
    engine::Ref<engine::UiRect> scrollBarRect;
    /// The bar's own handle, hidden at the start; none for the bar's.
    engine::Ref<engine::UiRect> handle;
    /// The handle that is shown and held.
    engine::Ref<engine::UiRect> targetCloneHandle;
    engine::Vec2 targetAnchorPosition{0};
    /// An invisible, wider place to take hold of the bar.
    engine::Ref<engine::UiRect> expandArea;
    /// How many times thicker than the bar that place is.
    float expandScrollBarAreaValue = 1;
    bool drag = false;

    void CloneHandle();
    void SetExpandArea();
    void SetAnchor();
    void ClampHandle();
    void AdjustRect();
    void AdjustScrollValue();
    void UpDateScrollRect() {}

    /// Of the free handle's centre from the bar's, in shares of the bar's length.
    float OffsetPercent() const;
    float OffsetValue(float offset, float length) const;
    float MaxOffsetValue() const;

    void OnPressed(const engine::Pointer& pointer) override;
    void OnReleased(const engine::Pointer& pointer) override;
    void OnDragged(const engine::Pointer& pointer) override;
    void OnDragEnded(const engine::Pointer& pointer) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    int Along() const;
    float Length() const;
    /// A copy of the handle beside it, with its picture on, centred in the bar.
    engine::UiRect& CopyOfHandle(std::string_view name) const;
    void HoldAt(engine::Vec2 screenPoint);

    DESCRIBE(ScrollbarAdjust, Component, scrollbar, scrollRect, scrollBarRect, handle, targetCloneHandle,
             targetAnchorPosition, expandArea, expandScrollBarAreaValue, drag, CloneHandle, SetExpandArea, SetAnchor,
             ClampHandle, UpDateScrollRect)
};

} // namespace PromotSystem
