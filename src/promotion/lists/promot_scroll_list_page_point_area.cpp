/*
 * Shows a window of displayCount dots onto a longer row, sliding the row so that the current
 * page's dot stays inside. InitPointRange settles axis, step and window size once; FreshPointState
 * then runs every frame, moves the row, and lets HideOutsidePoints switch off dots beyond the two
 * limits and show an arrow on a side that hides some.
 */
#include "promotion/lists/promot_scroll_list_page_point_area.h"

#include "engine/scene/transform.h"

namespace PromotSystem {

void PromotScrollListPagePointArea::OnFirstFrame() {
    InitPointRange();
}

void PromotScrollListPagePointArea::OnFrame() {
    FreshPointState();
}

void PromotScrollListPagePointArea::ToggleItem(engine::SceneObject* item, bool active) {
    if (item && item->IsSwitchedOn() != active)
        item->SetActive(active);
}

void PromotScrollListPagePointArea::InitPointRange() {
    if (!pagePoint)
        return;
    if (!pageRect)
        pageRect = &pagePoint->Object().GetOrAdd<engine::UiRect>();
    // The sums in FreshPointState hold only for a row centred on its rectangle, so another
    // alignment is replaced and the dots are placed again.
    if (pagePoint->positionAlignment != engine::Alignment::MiddleCenter) {
        pagePoint->positionAlignment = engine::Alignment::MiddleCenter;
        pagePoint->FreshPositions();
        pageRect->SetPivot({0.5f, 0.5f});
    }
    const engine::Vec2 step = pagePoint->pointOffset;
    axisDirection = step.x > step.y ? Axis::Horizontal : Axis::Vertical;
    pointOffset = std::max(step.x, step.y);
    if (pointOffset <= 0)
        return;
    engine::UiRect& own = Object().GetOrAdd<engine::UiRect>();
    const float size = pointOffset * static_cast<float>(displayCount);
    axisDirection == Axis::Horizontal ? own.SetWidth(size) : own.SetHeight(size);
}

void PromotScrollListPagePointArea::FreshPointState() {
    if (!pagePoint || !pageRect)
        return;
    if (pointOffset <= 0) {
        // Putting the row on the dot grid would divide by the step.
        if (!std::exchange(reportedBadOffset, true))
            engine::LogError("{}->  point offset must be positive {}", Object().name, engine::Clock::RealTime());
        return;
    }

    const int count = pagePoint->pageCount();
    const int axis = Index(axisDirection);
    countOffset = count - displayCount;
    // Half the surplus length: 9 dots, 5 displayed, step 50 give 100, the shift that puts the
    // first dot at the window's start.
    maxOffset = pointOffset * static_cast<float>(countOffset) * 0.5f;
    engine::Vec2 position = pageRect->Position();
    localOffset = position[axis];
    if (countOffset <= 0) {
        minLocalPosition = maxLocalPosition = 0;
    } else {
        const int page = pagePoint->nowPageIndex();
        const auto slots = [this](int value) { return static_cast<float>(std::clamp(value, 0, countOffset)); };
        minLocalPosition = maxOffset - pointOffset * slots(page);
        // In that example page 6 allows -100 to 0; at 0 its dot is the last one displayed. A
        // displayCount of at least 1 keeps the lower bound from passing the upper, as std::clamp
        // requires.
        maxLocalPosition = maxOffset - pointOffset * slots(page + 1 - displayCount);
        const float onGrid =
            maxOffset + pointOffset * static_cast<float>(engine::Truncate((localOffset - maxOffset) / pointOffset));
        // The row moves no further than needed: a position already within the bounds is only
        // brought onto the dot grid.
        localOffset = std::clamp(onGrid, minLocalPosition, maxLocalPosition);
        position[axis] = localOffset;
        pageRect->SetPosition(position);
    }
    HideOutsidePoints(count);
}

void PromotScrollListPagePointArea::HideOutsidePoints(int count) {
    if (!minArrowFlag || !maxArrowFlag)
        return;
    if (!minHidePoint)
        minHidePoint = &minArrowFlag->Pose();
    if (!maxHidePoint)
        maxHidePoint = &maxArrowFlag->Pose();
    minPosition = minHidePoint->Position();
    maxPosition = maxHidePoint->Position();

    const int axis = Index(axisDirection);
    bool hiddenBefore = false;
    bool hiddenAfter = false;
    const std::vector<engine::Ref<engine::UiImage>>& points = pagePoint->pointList;
    // The list may also hold surplus hidden dots, which must not light an arrow.
    for (int index = 0; index < count && index < static_cast<int>(points.size()); ++index) {
        engine::UiImage* point = points[index].Get();
        if (!point)
            continue;
        const float at = point->Pose().Position()[axis];
        const bool before = at < minPosition[axis];
        const bool after = !before && at > maxPosition[axis];
        // Only the image is switched, since the object's active state belongs to MakePoints.
        point->SetEnabled(!before && !after);
        hiddenBefore |= before;
        hiddenAfter |= after;
    }
    ToggleItem(minArrowFlag.Get(), hiddenBefore);
    ToggleItem(maxArrowFlag.Get(), hiddenAfter);
}

} // namespace PromotSystem
