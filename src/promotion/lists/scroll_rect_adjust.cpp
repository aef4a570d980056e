#include "promotion/lists/scroll_rect_adjust.h"

#include "engine/scene/scene.h"

namespace PromotSystem {
namespace {

using engine::Clock;
using engine::Vec2;

float Along(Vec2 vector, Axis axis) {
    return vector[Index(axis)];
}

/// The spacing between two elements of a row or a column along its own way; 0 for other groups.
float SpacingOf(const engine::LayoutGroup& group, Axis axis) {
    if (dynamic_cast<const engine::RowLayout*>(&group) || dynamic_cast<const engine::ColumnLayout*>(&group))
        return Along(group.spacing, axis);
    return 0;
}

} // namespace

void ScrollRectAdjust::OnCreate() {
    GetItems();
}

void ScrollRectAdjust::GetItems() {
    if (!scrollRect)
        scrollRect = Object().Get<engine::ScrollView>();
    if (scrollRect && (!scrollRectRectTransform || !contentRectTransform)) {
        scrollRectRectTransform = &scrollRect->Window();
        contentRectTransform = scrollRect->content;
    }
}

void ScrollRectAdjust::OnFrame() {
    const float seconds = Clock::UnscaledFrameTime();
    AutoHide(seconds);
    if (scrollRect)
        FollowPull(seconds);
}

void ScrollRectAdjust::AutoHide(float seconds) {
    if (!autoHideScrollbarCanvasGroup || autoHideScrollIntervalTimeLeft <= 0)
        return;
    autoHideScrollIntervalTimeLeft -= seconds;
    float alpha = 1;
    if (autoHideScrollIntervalTimeLeft <= autoHideFadeTime)
        alpha = autoHideFadeTime > 0 ? engine::Saturate(autoHideScrollIntervalTimeLeft / autoHideFadeTime) : 0;
    autoHideScrollbarCanvasGroup->alpha = alpha;
}

void ScrollRectAdjust::FollowPull(float seconds) {
    if (!contentRectTransform || !scrollRectRectTransform)
        return;
    currentContentPosition = contentRectTransform->Position();
    inOutRangeState = CheckOutRange();
    if (!inOutRangeState) {
        hasSendEvent = false;
        currentOutRangeRangeTime = 0;
        return;
    }
    currentOutRangeRangeTime += seconds;
    if (currentOutRangeRangeTime > minOutRangeDuration && !hasSendEvent)
        InvokeRequestMoreContensEvent();
}

bool ScrollRectAdjust::CheckOutRange() {
    scrollRectSize = scrollRectRectTransform->Size();
    contentSize = contentRectTransform->Size();
    contentSizeOffset = contentSize - scrollRectSize;
    bool pulled = false;
    if (scrollRect->horizontal) {
        GetPositionRange(contentHorizontalPositionRange, *scrollRectRectTransform, *contentRectTransform,
                         Axis::Horizontal);
        pulled |= currentContentPosition.x < contentHorizontalPositionRange.x - minOutRangeOffset;
    }
    if (scrollRect->vertical) {
        GetPositionRange(contentVerticalPositionRange, *scrollRectRectTransform, *contentRectTransform, Axis::Vertical);
        pulled |= currentContentPosition.y > contentVerticalPositionRange.y + minOutRangeOffset;
    }
    contentSizeOffset = glm::max(contentSizeOffset, Vec2(0));
    return pulled;
}

void ScrollRectAdjust::InvokeRequestMoreContensEvent() {
    hasSendEvent = true;
    requestMoreContensEvent.Raise();
}

void ScrollRectAdjust::ResetAutoHideTimeLeft() {
    autoHideScrollIntervalTimeLeft = autoHideScrollInterval;
    if (autoHideScrollbarCanvasGroup)
        autoHideScrollbarCanvasGroup->alpha = 1;
}

Axis ScrollRectAdjust::GetScrollRectDirectionAxis(const engine::ScrollView& view) {
    if (view.horizontal != view.vertical)
        return view.horizontal ? Axis::Horizontal : Axis::Vertical;
    engine::LogError("{}-> Unknow scroll Direction {}", view.Object().name, Clock::RealTime());
    return view.horizontal ? Axis::Horizontal : Axis::Vertical;
}

float ScrollRectAdjust::GetVectorAxisValue(Axis axis, Vec2 vector) {
    return Along(vector, axis);
}

float ScrollRectAdjust::GetElementSizeValue(Axis axis, const engine::LayoutItem* element) {
    return element ? Along(element->minSize, axis) : 0;
}

void ScrollRectAdjust::GetPositionRange(Vec2& range, const engine::UiRect& view, const engine::UiRect& content,
                                        Axis axis) {
    float free = 0;
    float anchorOffset = 0;
    float pivotOffset = 0;
    GetPositionRange(range, free, anchorOffset, pivotOffset, Along(view.Size(), axis), Along(content.Size(), axis),
                     Along(content.GetAnchor().min, axis), Along(content.GetAnchor().max, axis),
                     Along(content.Pivot(), axis));
}

void ScrollRectAdjust::GetPositionRange(Vec2& range, float& freeMoveSizeOffset, float& anchorPositionOffset,
                                        float& pivotPositionOffset, float scrollRectSizeValue, float contentSizeValue,
                                        float contentAnchorMin, float contentAnchorMax, float contentPivot) {
    freeMoveSizeOffset = std::max(contentSizeValue - scrollRectSizeValue, 0.0f);
    range = {-freeMoveSizeOffset / 2, freeMoveSizeOffset / 2};
    anchorPositionOffset = ((0.5f - contentAnchorMax) * contentPivot + (0.5f - contentAnchorMin) * (1 - contentPivot)) *
                           scrollRectSizeValue;
    pivotPositionOffset = (contentPivot - 0.5f) * contentSizeValue;
    range += anchorPositionOffset + pivotPositionOffset;
}

bool ScrollRectAdjust::CheckAnchorPositionRange(float scrollRectSizeValue, float contentSizeValue,
                                                float contentAnchorMin, float contentAnchorMax, float contentPivot,
                                                float currentPosition, float maxOffset, bool checkMinRange) {
    Vec2 range{0};
    float free = 0;
    float anchorOffset = 0;
    float pivotOffset = 0;
    GetPositionRange(range, free, anchorOffset, pivotOffset, scrollRectSizeValue, contentSizeValue, contentAnchorMin,
                     contentAnchorMax, contentPivot);
    return checkMinRange ? maxOffset < range.x - currentPosition : maxOffset < currentPosition - range.y;
}

float ScrollRectAdjust::CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                           const engine::LayoutItem* layoutElementPreset, engine::ScrollView& view,
                                           float additionLayoutSize) {
    if (view.horizontal == view.vertical)
        return 0;
    const Axis axis = view.horizontal ? Axis::Horizontal : Axis::Vertical;
    return CaculateLayoutSize(elementCount, layoutGroup, layoutElementPreset, axis, view.content.Get(),
                              additionLayoutSize, &view.Window());
}

float ScrollRectAdjust::CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                           const engine::LayoutItem* layoutElementPreset, Axis axis,
                                           engine::UiRect* contentRect, float additionLayoutSize,
                                           const engine::UiRect* limitRect) {
    if (!layoutGroup) {
        engine::LogError("target layoutGroup is null.  {}", Clock::RealTime());
        return 0;
    }
    float size = 0;
    if (auto* grid = dynamic_cast<engine::GridLayout*>(layoutGroup)) {
        const Vec2 cell = layoutElementPreset ? layoutElementPreset->minSize : grid->cellSize;
        size = GetMinLayoutSize(elementCount, cell.x, cell.y, *grid, axis, additionLayoutSize);
    } else if (!layoutElementPreset) {
        engine::LogError("target layoutElementPreset is null.  {}", Clock::RealTime());
        return 0;
    } else {
        const float count = static_cast<float>(elementCount);
        size = GetPaddingValue(*layoutGroup, axis) + additionLayoutSize +
               GetElementSizeValue(axis, layoutElementPreset) * count + SpacingOf(*layoutGroup, axis) * (count - 1);
    }
    if (limitRect)
        size = std::max(size, Along(limitRect->Size(), axis));
    if (contentRect)
        axis == Axis::Horizontal ? contentRect->SetWidth(size) : contentRect->SetHeight(size);
    return size;
}

float ScrollRectAdjust::GetMinLayoutSize(int elementCount, float cellSize_x, float cellSize_y, engine::GridLayout& grid,
                                         Axis axis, float additionLayoutSize) {
    grid.cellSize = {cellSize_x, cellSize_y};
    const Vec2 area = grid.Object().GetOrAdd<engine::UiRect>().Size();
    const engine::Edges& padding = grid.padding;
    const int perLine =
        std::max(1, axis == Axis::Vertical
                        ? GetMaxElementCount(area.x, cellSize_x, grid.spacing.x, padding.left + padding.right)
                        : GetMaxElementCount(area.y, cellSize_y, grid.spacing.y, padding.top + padding.bottom));
    const float lines = static_cast<float>((elementCount + perLine - 1) / perLine);
    return GetPaddingValue(grid, axis) + additionLayoutSize + Along(grid.cellSize, axis) * lines +
           Along(grid.spacing, axis) * (lines - 1);
}

float ScrollRectAdjust::GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding) {
    const float count = static_cast<float>(elementCount);
    return count * elementSize + (count - 1) * elementSpace + layoutPadding;
}

float ScrollRectAdjust::GetPaddingValue(const engine::LayoutGroup& layoutGroup, Axis axis) {
    const engine::Edges& padding = layoutGroup.padding;
    return axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

int ScrollRectAdjust::GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding) {
    const float step = elementSize + elementSpace;
    if (step == 0)
        return 0;
    return engine::Truncate(std::floor((layoutSize - layoutPadding + elementSpace) / step));
}

float ScrollRectAdjust::CacualteNormalizedPosition(int elementIndex, int totalElementCount,
                                                   int singleLineElementCount) {
    if (singleLineElementCount <= 0)
        return 0;
    const auto lineCount = [=](int64_t count) { return (count + singleLineElementCount - 1) / singleLineElementCount; };
    const int64_t line = lineCount(int64_t{elementIndex} + 1);
    const int64_t lines = lineCount(totalElementCount);
    if (lines <= 0)
        return 0;
    const int64_t shown = line < lines / 2 ? line - 1 : line;
    return engine::Saturate(static_cast<float>(shown) / static_cast<float>(lines));
}

} // namespace PromotSystem
