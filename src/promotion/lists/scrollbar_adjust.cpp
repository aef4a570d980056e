/*
 * Shows a free copy of the scroll bar's handle in place of the bar's own and keeps copy and bar in
 * step. Set-up fills in unset references; the first frame hides the original handle and makes the
 * copies. Afterwards each frame resizes the copy, and the drag flag picks the direction: while
 * held, the copy's place is written to the bar's value; otherwise the value places the copy.
 * Pointer calls only move the copy and switch the flag.
 */
#include "promotion/lists/scrollbar_adjust.h"

#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/ui_image.h"

namespace PromotSystem {
namespace {

using engine::Vec2;

void ShowPicture(engine::SceneObject& object, bool shown) {
    if (engine::UiImage* image = object.Get<engine::UiImage>())
        image->SetEnabled(shown);
}

void Centre(engine::UiRect& rect) {
    rect.SetAnchor({Vec2(0.5f), Vec2(0.5f)});
    rect.SetPivot(Vec2(0.5f));
    rect.Pose().SetLocalRotation(engine::noRotation);
    rect.Pose().SetLocalScale(engine::Vec3(1));
}

} // namespace

void ScrollbarAdjust::OnCreate() {
    // The bar is looked up first because the handle and the track are taken from it. References
    // that are already set are kept.
    if (!scrollbar)
        scrollbar = Object().Get<engine::ScrollBar>();
    if (scrollbar && !handle)
        handle = scrollbar->handle;
    if (scrollbar && !scrollBarRect)
        scrollBarRect = scrollbar->Object().Get<engine::UiRect>();
}

void ScrollbarAdjust::OnFirstFrame() {
    CloneHandle();
}

void ScrollbarAdjust::CloneHandle() {
    if (!handle)
        return;
    ShowPicture(handle->Object(), false);
    // The bar keeps its value, event and look, and leaves presses and drags to the free handle.
    if (scrollbar)
        scrollbar->takesDrags = false;
    SetExpandArea();
    SetAnchor();
}

engine::UiRect& ScrollbarAdjust::CopyOfHandle(std::string_view name) const {
    engine::SceneObject& copy = engine::Clone(handle->Object(), {.parent = handle->Object().Parent()});
    copy.name = name;
    // The original's picture is already off when it is copied, so the copy's is switched on.
    ShowPicture(copy, true);
    return *copy.Get<engine::UiRect>();
}

void ScrollbarAdjust::SetExpandArea() {
    if (!handle || !scrollbar || !scrollBarRect)
        return;
    if (!expandArea) {
        expandArea = &CopyOfHandle("ExpandScrollArea");
        expandArea->Object().Get<engine::UiImage>()->color = {1, 1, 1, 0};
    }
    Centre(*expandArea);
    expandArea->SetPosition(Vec2(0));
    Vec2 size = scrollBarRect->Size();
    // 1 - Along() is the axis across the bar: a horizontal bar of 400 by 20 with a factor of 3
    // gives 400 by 60.
    size[1 - Along()] *= expandScrollBarAreaValue;
    expandArea->SetSize(size);
}

void ScrollbarAdjust::SetAnchor() {
    if (!handle || !scrollbar || !scrollBarRect)
        return;
    if (!targetCloneHandle)
        targetCloneHandle = &CopyOfHandle("FreeHandle");
    Centre(*targetCloneHandle);
    Vec2 size = scrollBarRect->Size();
    size[Along()] *= scrollbar->HandleSize();
    targetCloneHandle->SetSize(size);
}

void ScrollbarAdjust::OnFrame() {
    if (!targetCloneHandle || !scrollbar || !scrollBarRect) {
        SetEnabled(false);
        return;
    }
    // Only the first call makes a copy; here it renews the size, so a changed HandleSize() shows
    // in the same frame.
    SetAnchor();
    drag ? AdjustScrollValue() : AdjustRect();
}

int ScrollbarAdjust::Along() const {
    return scrollbar ? engine::AxisOf(scrollbar->direction) : 0;
}

float ScrollbarAdjust::Length() const {
    return scrollBarRect ? scrollBarRect->Size()[Along()] : 0;
}

float ScrollbarAdjust::OffsetPercent() const {
    // Value 0.75 with handle size 0.2 gives 0.25 * 0.8 = 0.2, which is 80 units from the middle of
    // a 400 unit bar.
    return (scrollbar->Value() - 0.5f) * (1 - scrollbar->HandleSize());
}

float ScrollbarAdjust::OffsetValue(float offset, float length) const {
    return offset / length / (1 - scrollbar->HandleSize()) + 0.5f;
}

float ScrollbarAdjust::MaxOffsetValue() const {
    return (1 - scrollbar->HandleSize()) * 0.5f;
}

/// A bar whose handle fills it, or that has no length, has no place to move to: the handle rests in its middle.
static bool HasRoom(float freeShare, float length) {
    return freeShare != 0 && length != 0;
}

void ScrollbarAdjust::AdjustRect() {
    const float freeShare = 1 - scrollbar->HandleSize();
    float share = HasRoom(freeShare, Length()) ? OffsetPercent() : 0;
    // On a backward bar the value grows towards the negative end, so the same 0.2 places the
    // handle at -80.
    if (engine::IsBackward(scrollbar->direction))
        share = -share;
    targetAnchorPosition = targetCloneHandle->Position();
    targetAnchorPosition[Along()] = share * Length();
    targetCloneHandle->SetPosition(targetAnchorPosition);
}

void ScrollbarAdjust::AdjustScrollValue() {
    const float freeShare = 1 - scrollbar->HandleSize();
    const float length = Length();
    // Both numbers are divisors below. Without room the bar's value stays untouched and the handle
    // goes to the middle.
    if (!HasRoom(freeShare, length)) {
        AdjustRect();
        return;
    }
    const float quotient = targetCloneHandle->Position()[Along()] / length / freeShare;
    scrollbar->SetValue(engine::IsBackward(scrollbar->direction) ? 0.5f - quotient : quotient + 0.5f);
}

void ScrollbarAdjust::ClampHandle() {
    if (!targetCloneHandle || !scrollbar)
        return;
    // For length 400 and handle size 0.2 the reach is 160: half the handle adds 40 and just meets
    // the bar's end at 200.
    const float reach = Length() * (1 - scrollbar->HandleSize()) * 0.5f;
    targetAnchorPosition = targetCloneHandle->Position();
    targetAnchorPosition[Along()] = std::clamp(targetAnchorPosition[Along()], -reach, reach);
    targetAnchorPosition[1 - Along()] = 0;
    targetCloneHandle->SetPosition(targetAnchorPosition);
}

void ScrollbarAdjust::HoldAt(Vec2 screenPoint) {
    if (!targetCloneHandle)
        return;
    // The finger's point goes in as a pose and is read back by ClampHandle() as a position in the
    // bar, which also removes any sideways offset.
    targetCloneHandle->Pose().SetPosition({screenPoint, 0});
    ClampHandle();
}

void ScrollbarAdjust::OnPressed(const engine::Pointer& pointer) {
    drag = true;
    HoldAt(pointer.position);
}

void ScrollbarAdjust::OnDragged(const engine::Pointer& pointer) {
    HoldAt(pointer.position);
}

// The drag flag stays set here; only the release clears it.
void ScrollbarAdjust::OnDragEnded(const engine::Pointer& pointer) {
    HoldAt(pointer.position);
}

void ScrollbarAdjust::OnReleased(const engine::Pointer& pointer) {
    HoldAt(pointer.position);
    drag = false;
}

} // namespace PromotSystem
