/*
 * Counts down to the next automatic step while no pointer is held, and starts the wait afresh on
 * every frame in which one is. When the time runs out, TriggerAutoAction sets the next interval,
 * then steps the paged list, the scroll view or both, and raises its event. nextActionTimeLeft is
 * shared between the countdown and the scrolling, which shortens its slide to fit. moveDirection
 * is state too: bouncing at an end flips it for the steps that follow.
 */
#include "promotion/lists/empty_touch_auto_action_deal.h"

#include "engine/input/input.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/ui_tweens.h"
#include "promotion/lists/scroll_rect_adjust.h"

namespace PromotSystem {
namespace {

/// A range whose squared length is below this has not been worked out.
constexpr float unknownRange = 9.9999994e-11f;

} // namespace

int EmptyTouchAutoActionDeal::currentScreenTouchCount() {
    return engine::Input::PointersHeld();
}

// The unscaled clock lets the steps go on while game time is slowed or stopped.
float EmptyTouchAutoActionDeal::deltaTime() const {
    return ignoreTimeScale ? engine::Clock::UnscaledFrameTime() : engine::Clock::FrameTime();
}

// A wait of zero or less means that none was set, and the interval between steps is used instead.
float EmptyTouchAutoActionDeal::WaitAfterTouch() const {
    return actionIntervalAfterPointUp > 0 ? actionIntervalAfterPointUp : actionIntervalAfterPreAction;
}

// One reference set beforehand is enough to skip the search, which would otherwise replace
// pageSelect and elementOffset.
void EmptyTouchAutoActionDeal::OnCreate() {
    if (!pageSelect && !scrollRect)
        CheckPageSelectOrScrollItemInfo();
}

void EmptyTouchAutoActionDeal::OnFirstFrame() {
    detectTouchDelayLeft = detectTouchDelay;
    nextActionTimeLeft = WaitAfterTouch();
}

void EmptyTouchAutoActionDeal::OnFrame() {
    const float seconds = deltaTime();
    if (detectTouchDelayLeft > 0)
        detectTouchDelayLeft -= seconds;
    // The wait is renewed for as long as a touch lasts, so it counts from the release. With the
    // default values the first step comes about 2 seconds after it and the next ones about 1
    // second apart.
    if (currentScreenTouchCount() == 0) {
        nextActionTimeLeft -= seconds;
        if (nextActionTimeLeft < 0)
            TriggerAutoAction();
    } else {
        nextActionTimeLeft = WaitAfterTouch();
    }
    FreshTestInfo();
}

void EmptyTouchAutoActionDeal::TriggerAutoAction() {
    // Has to be set before the steps, because the scroll step limits its slide to this time. The
    // overshoot of the last countdown is dropped, not carried over.
    nextActionTimeLeft = actionIntervalAfterPreAction;
    if (pageSelect)
        CheckTriggePageStepAction();
    if (scrollRect)
        CheckTriggerScrollRectScrollContent();
    addtionActionAfterAutoAction.Raise();
}

void EmptyTouchAutoActionDeal::CheckTriggePageStepAction() {
    PromotScrollListPageSelect& pages = *pageSelect;
    const int page = pages.nowPage();
    // Page numbers start at 0. With 5 pages and an offset of 1 the last page for forward steps is
    // 3.
    const int last = pages.maxPage() - 1 - maxPageOffset;
    if (moveDirection == -1 && page != 0) {
        pages.PageStep(-1);
        return;
    }
    if (moveDirection == 1 && page < last) {
        pages.PageStep(1);
        return;
    }
    if (moveDirection != -1 && moveDirection != 1) {
        pages.PageStep(moveDirection);
        return;
    }
    // Reached only at an end, with a direction of 1 or -1. Bouncing from page 3 of that example
    // turns the direction to -1 and steps back by one page.
    if (moveLoopType == LoopType::Yoyo) {
        moveDirection = -moveDirection;
        pages.PageStep(moveDirection);
    } else {
        // Starting over goes from the last page to 0, and from page 0, when moving backward, to
        // the last one.
        pages.SetAndClampNowPageIndex(page != 0 ? 0 : last);
    }
}

// Needs scrollRect to be set, which TriggerAutoAction checks. Without content the axis is renewed
// and the range stays as it was.
void EmptyTouchAutoActionDeal::CaculateScrollRectContentPositionRange() {
    scrollAxis = ScrollRectAdjust::GetScrollRectDirectionAxis(*scrollRect);
    if (scrollRect->content)
        ScrollRectAdjust::GetPositionRange(contentPositionRange, scrollRect->Window(), *scrollRect->content,
                                           scrollAxis);
}

void EmptyTouchAutoActionDeal::CheckTriggerScrollRectScrollContent() {
    const float squaredLength = glm::dot(contentPositionRange, contentPositionRange);
    // A range once worked out is kept, so a list whose content changes its size needs
    // alwayCaculatePositionRange.
    if (alwayCaculatePositionRange || squaredLength < unknownRange)
        CaculateScrollRectContentPositionRange();
    // The slide before has to end first, or the new step would be measured from a position halfway
    // along it.
    if (preTweener.IsRunning())
        preTweener.Finish();
    preTweener = {};
    if (!scrollRect->content)
        return;

    engine::UiRect& content = *scrollRect->content;
    const int axis = Index(scrollAxis);
    const float at = content.Position()[axis];
    const float low = contentPositionRange.x;
    const float high = contentPositionRange.y;
    const float step = static_cast<float>(elementOffset);
    float target = at + static_cast<float>(moveDirection) * step;
    // Tests the present position, not the target, so a short last step still lands on the end. In
    // a range from 0 to 250 with steps of 100, the content goes to 100, 200 and 250, and only the
    // next step bounces to 150 or starts over at 0.
    const bool atEnd = (moveDirection == -1 && at <= low) || (moveDirection == 1 && at >= high);
    if (atEnd && moveLoopType == LoopType::Yoyo) {
        const int old = moveDirection;
        moveDirection = -moveDirection;
        target = at - static_cast<float>(old) * step;
    } else if (atEnd) {
        target = at <= low ? high : low;
    }

    engine::Vec2 end = content.Position();
    // Cuts an overlong step to the range. std::clamp requires that low is not above high.
    end[axis] = std::clamp(target, low, high);
    // A slide never outlasts the wait for the next step: 0.5 seconds with 0.3 left gives 0.3. With
    // no time left the position is set at once.
    const float seconds = std::max(0.0f, std::min(scrollContentTweenDuration, nextActionTimeLeft));
    if (seconds <= 0) {
        content.SetPosition(end);
        return;
    }
    // Runs on the same clock as the countdown, so that the two stay in step.
    preTweener = engine::TweenAnchoredPosition(content, end, seconds).Unscaled(ignoreTimeScale);
}

void EmptyTouchAutoActionDeal::FreshTestInfo() {
    if (!testInfo)
        return;
    testInfo->text =
        fmt::format("{0} -> TouchDelay {1} -> DelayLeft {2:.1f} -> AfterPointUp {3}\n-> actionInterval "
                    "{4} -> nextTimeLeft {5:.1f}, Count1 {6}",
                    Object().name, engine::ToText(detectTouchDelay), detectTouchDelayLeft,
                    engine::ToText(actionIntervalAfterPointUp), engine::ToText(actionIntervalAfterPreAction),
                    nextActionTimeLeft, currentScreenTouchCount());
}

// A paged list takes precedence, and the scroll view is looked for only without one. The rest
// derives elementOffset from the size of one element along the scroll axis; where nothing can be
// measured, the value already set stays.
void EmptyTouchAutoActionDeal::CheckPageSelectOrScrollItemInfo() {
    pageSelect = Object().FindBelow<PromotScrollListPageSelect>(engine::Among::All);
    if (pageSelect)
        return;
    scrollRect = Object().FindBelow<engine::ScrollView>(engine::Among::All);
    if (!scrollRect)
        return;
    scrollAxis = ScrollRectAdjust::GetScrollRectDirectionAxis(*scrollRect);
    engine::UiRect* content = scrollRect->content.Get();
    if (!content)
        return;
    const int axis = Index(scrollAxis);
    if (const auto* grid = content->Object().Get<engine::GridLayout>()) {
        // One cell plus its gap: a cell of 180 with a spacing of 20 gives a step of 200.
        elementOffset = engine::Truncate(grid->cellSize[axis] + grid->spacing[axis]);
        return;
    }
    engine::SceneObject* first = content->Object().Child(0);
    const engine::UiRect* firstRect = first ? first->Get<engine::UiRect>() : nullptr;
    if (!firstRect)
        return;
    float spacing = 0;
    if (const auto* group = content->Object().Get<engine::LayoutGroup>())
        if (!dynamic_cast<const engine::GridLayout*>(group))
            spacing = group->spacing[axis];
    // The minimum size from the layout item is preferred to the present size of the first child.
    const engine::LayoutItem* element = first->Get<engine::LayoutItem>();
    elementOffset = engine::Truncate(spacing + (element ? element->minSize[axis] : firstRect->Size()[axis]));
}

} // namespace PromotSystem
