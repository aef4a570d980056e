/*
 * Reads a UI rectangle's layout into plain values at each step, and can collapse its anchors to
 * the point where its pivot stands. The values include that point as a share of the parent's area,
 * and the anchoring methods use this stored share instead of measuring again. So GetValueInfo has
 * to run before them. Anchoring changes what size and position are measured from, so both are
 * written again afterwards.
 */
#include "devtools/layout/rect_transform_info_viewer.h"

#include "engine/core/log.h"

#include <limits>

using namespace engine;

namespace {

constexpr int horizontal = 0;
constexpr int vertical = 1;

/// The parent's area in the parent's own space; none when the parent has no rectangle.
std::optional<Rect> ParentArea(const UiRect& rect) {
    const UiRect* parent = rect.Parent();
    return parent ? std::optional(parent->Area()) : std::nullopt;
}

/// A point anchor needs its pivot fixed first, since by default the pivot follows the anchor.
void AnchorAt(UiRect& rect, Anchor anchor) {
    rect.SetPivot(rect.Pivot());
    rect.SetAnchor(anchor);
}

} // namespace

void RectTransformInfoViewer::RectValueInfo::GetValueInfo(const UiRect& target) {
    anchoredPosition = target.Position();
    anchoredPosition3D = target.PositionWithDepth();
    anchorMax = target.GetAnchor().max;
    anchorMin = target.GetAnchor().min;
    pivot = target.Pivot();
    rect = target.Area();
    rectSize = target.Size();
    sizeDelta = target.SizeOverAnchor();
    inParentAnchor = CaculateInParentAnchor(target);

    // The anchored position counts from the point between the anchors that the pivot names.
    const Rect parent = ParentArea(target).value_or(Rect{});
    // In a parent from 0 to 200 with anchors 0 and 1, pivot 0.5, position 10 and size 100, the
    // pivot is at 110 and the edges at 60 and 160. That makes the offsets 60 and -40.
    const Vec2 pivotInParent = parent.At(anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
    const Vec2 lower = pivotInParent - pivot * rectSize;
    offsetMin = lower - parent.At(anchorMin);
    offsetMax = lower + rectSize - parent.At(anchorMax);
}

void RectTransformInfoViewer::Reset() {
    targetRect = Get<UiRect>();
}

void RectTransformInfoViewer::OnEditStep() {
    if (targetRect)
        valueInfo.GetValueInfo(*targetRect);
}

void RectTransformInfoViewer::SetHorizontalToParentAnchor() {
    SetToParentAnchorByAxis(targetRect.Get(), valueInfo.inParentAnchor, horizontal);
}

void RectTransformInfoViewer::SetVerticalToParentAnchor() {
    SetToParentAnchorByAxis(targetRect.Get(), valueInfo.inParentAnchor, vertical);
}

void RectTransformInfoViewer::SetAllAnchorToParentAnchor() {
    SetToParentAnchorBothAxis(targetRect.Get(), valueInfo.inParentAnchor);
}

void RectTransformInfoViewer::SetToParentAnchorByAxis(UiRect* rect, Vec2 place, int axis) {
    if (!rect) {
        LogError("SetToParentAnchorByAxis Null targetRect value");
        return;
    }
    // Read before the anchor changes, because the size of a stretched rectangle depends on the
    // distance between its anchors.
    const Vec2 size = rect->Size();
    Anchor anchor = rect->GetAnchor();
    anchor.min[axis] = anchor.max[axis] = place[axis];
    AnchorAt(*rect, anchor);

    Vec2 position = rect->Position();
    // The anchor is now the very point where the pivot stood, so a distance of zero keeps the
    // rectangle in place. The other axis keeps its position.
    position[axis] = 0;
    rect->SetPosition(position);
    Vec2 newSize = rect->Size();
    newSize[axis] = size[axis];
    rect->SetSize(newSize);
}

void RectTransformInfoViewer::SetToParentAnchorBothAxis(UiRect* rect, Vec2 place) {
    if (!rect) {
        LogError("SetToParentAnchorByAxis Null targetRect value");
        return;
    }
    const Vec2 size = rect->Size();
    AnchorAt(*rect, {place, place});
    rect->SetPosition(Vec2(0));
    rect->SetSize(size);
}

Vec2 RectTransformInfoViewer::CaculateInParentAnchor(const UiRect& rect) {
    const std::optional<Rect> parent = ParentArea(rect);
    if (!parent)
        return Vec2(0.5f);

    Vec2 place;
    for (int axis = 0; axis < 2; ++axis) {
        const float size = parent->Size()[axis];
        // Avoids a division by zero for a parent without extent on this axis; the centre stands
        // in, and the other axis is still worked out.
        if (std::abs(size) <= std::numeric_limits<float>::min()) {
            place[axis] = 0.5f;
            continue;
        }
        const float lower = rect.GetAnchor().min[axis];
        const float upper = rect.GetAnchor().max[axis];
        const float pivot = rect.Pivot()[axis];
        // The distance from the anchors' reference point to the parent's centre. With both anchors
        // at 0, size 200 and position 50 it is 100, so the place is (50 - 100 + 100) / 200 = 0.25.
        const float fromCentre = ((0.5f - upper) * pivot + (0.5f - lower) * (1 - pivot)) * size;
        place[axis] = (rect.Position()[axis] - fromCentre + size / 2) / size;
    }
    return place;
}
