#include "promotion/lists/promot_scroll_list_page_select.h"

#include "engine/core/maths.h"
#include "engine/ui/ui_rect.h"
#include "promotion/lists/promot_scroll_list.h"

namespace PromotSystem {
namespace {

using engine::Clock;

/// Closer than this, smoothing lands on the page.
constexpr float landingDistance = 0.1f;

bool ScrollsBothOrNeither(const engine::ScrollView& view) {
    return view.horizontal == view.vertical;
}

} // namespace

engine::ScrollView* PromotScrollListPageSelect::scrollRect() {
    if (scrollList && (!_scrollRect || _scrollRect != scrollList->scrollRect))
        _scrollRect = scrollList->scrollRect;
    return _scrollRect.Get();
}

int PromotScrollListPageSelect::RecordCount() const {
    return scrollList ? static_cast<int>(scrollList->infos.size()) : 0;
}

void PromotScrollListPageSelect::nowPage(int page) {
    _nowPage = page;
    pageChangeEvent.Raise();
}

void PromotScrollListPageSelect::maxPage(int count) {
    if (count == _maxPage)
        return;
    _maxPage = std::max(count, 1);
    ClampPage(_nowPage, false);
}

float PromotScrollListPageSelect::nowValue() {
    Init();
    return _nowValue;
}

void PromotScrollListPageSelect::nowValue(float value) {
    Init();
    WriteValue(value);
}

float PromotScrollListPageSelect::GetValue(engine::Vec2 position, const engine::ScrollView* view) {
    if (!view)
        return 0;
    if (ScrollsBothOrNeither(*view))
        engine::LogError("{}->  Error Scroll Direction Config! ->{}", view->Object().name, Clock::RealTime());
    if (view->horizontal)
        return position.x;
    return view->vertical ? position.y : 0;
}

void PromotScrollListPageSelect::SetValue(engine::Vec2& position, const engine::ScrollView* view, float value) {
    if (!view)
        return;
    if (ScrollsBothOrNeither(*view))
        engine::LogError("{}->  Error Scroll Direction Config! ->{}", view->Object().name, Clock::RealTime());
    if (view->horizontal)
        position.x = value;
    else if (view->vertical)
        position.y = value;
}

float PromotScrollListPageSelect::Getter() {
    engine::ScrollView* view = scrollRect();
    return view && view->content ? GetValue(view->content->Position(), view) : 0;
}

void PromotScrollListPageSelect::Setter(float position) {
    engine::ScrollView* view = scrollRect();
    if (!view || !view->content)
        return;
    engine::Vec2 anchored = view->content->Position();
    SetValue(anchored, view, position);
    view->content->SetPositionWithDepth({anchored, 0});
}

void PromotScrollListPageSelect::Init() {
    if (inited)
        return;
    inited = true;
    engine::ScrollView* view = scrollRect();
    if (!view) {
        LogConfigError("->  ScrollRect is missing ");
        return;
    }
    if (view->inertia) {
        view->inertia = false;
        engine::LogError("{}->  ScrollRect.inertia should be false {}", view->Object().name, Clock::RealTime());
    }
    if (view->ends == engine::ScrollView::Ends::Elastic) {
        view->ends = engine::ScrollView::Ends::Open;
        engine::LogError("{}->  ScrollRect.movementType can't be Elastic {}", view->Object().name, Clock::RealTime());
    }
    if (pageOffset == 0)
        LogConfigError("->  pageOffset can't be 0 ");

    initOffset = Getter();
    _nowValue = 0;
    pageChangeEvent.Raise();
    CheckAndSetMaxPage();
}

void PromotScrollListPageSelect::LogConfigError(std::string_view message) const {
    engine::LogError("{}{}{}", Object().name, message, Clock::RealTime());
}

void PromotScrollListPageSelect::PageStep(int step, bool withoutTween) {
    ClampPage(int64_t{_nowPage} + step, withoutTween);
}

void PromotScrollListPageSelect::SetAndClampNowPageIndex(int pageIndex, bool withoutTween) {
    ClampPage(pageIndex, withoutTween);
}

void PromotScrollListPageSelect::ClampPage(int64_t page, bool withoutTween) {
    // A page count written straight into the field may be below 1; there is always a first page.
    const int64_t lastPage = std::max(_maxPage, 1) - 1;
    nowPage(static_cast<int>(std::clamp<int64_t>(page, 0, lastPage)));
    if (withoutTween)
        FixToPagePosition();
}

void PromotScrollListPageSelect::SetMaxPage(int totalCount) {
    maxPage(pageElementCount == 0 ? 1 : (totalCount - 1) / pageElementCount + 1);
}

void PromotScrollListPageSelect::SetMaxPage(int totalCount, int countPerPage) {
    pageElementCount = countPerPage;
    SetMaxPage(totalCount);
}

void PromotScrollListPageSelect::CheckAndSetMaxPage() {
    if (!scrollList && _scrollRect)
        return;
    SetMaxPage(RecordCount());
}

void PromotScrollListPageSelect::FixToPagePosition() {
    Init();
    WriteValue(NowPageValue());
}

void PromotScrollListPageSelect::TriggerPageChangeEvent() {
    pageChangeEvent.Raise();
}

int PromotScrollListPageSelect::GetElementPageIndex(int elementIndex) const {
    return pageElementCount == 0 ? 0 : elementIndex / pageElementCount;
}

int PromotScrollListPageSelect::GetPageOffset(float value) const {
    return pageOffset == 0 ? 0 : engine::RoundToInt(value / pageOffset);
}

float PromotScrollListPageSelect::GetNearstTargetValue(float /*current*/, float target) {
    return target;
}

void PromotScrollListPageSelect::OnCreate() {
    // It sits on the view that it pages, so that it hears its drags.
    if (!scrollList && !_scrollRect)
        _scrollRect = Object().Get<engine::ScrollView>();
}

void PromotScrollListPageSelect::OnFirstFrame() {
    Init();
}

void PromotScrollListPageSelect::OnFrame() {
    Init();
    if (!scrollRect())
        return;
    CheckAndSetMaxPage();
    if (dragging)
        FollowDrag();
    else
        SnapToPage();
}

void PromotScrollListPageSelect::OnDragStarted(const engine::Pointer& pointer) {
    StartDrag(pointer);
}

void PromotScrollListPageSelect::OnDragged(const engine::Pointer& pointer) {
    StartDrag(pointer);
}

void PromotScrollListPageSelect::StartDrag(const engine::Pointer& pointer) {
    if (dragging || !pointer.isDragging)
        return;
    Init();
    dragger = pointer.id;
    oldValue = _nowValue = Getter() - initOffset;
    nowPointDownTime = 0;
    oldPage = _nowPage;
    oldPagePosition = Getter();
    dragging = true;
}

void PromotScrollListPageSelect::FollowDrag() {
    nowPointDownTime += Clock::UnscaledFrameTime();
    moveOffset = Getter() - oldPagePosition;
    // A page distance of 0 gives no page offset, so such a drag keeps its page.
    ClampPage(int64_t{oldPage} + int64_t{moveOffsetPageDirection} * GetPageOffset(moveOffset), false);
    WriteValue(oldValue + moveOffset * static_cast<float>(moveOffsetValueDirection));
    _inSnapingPosition = true;
}

void PromotScrollListPageSelect::OnDragEnded(const engine::Pointer& pointer) {
    if (!dragging || dragger != pointer.id)
        return;
    dragging = false;
    dragger.reset();
    moveOffset = Getter() - oldPagePosition;
    const bool quick = nowPointDownTime < quickPageStepDuration && std::abs(moveOffset) >= quickPageStepMinOffset;
    if (_nowPage == oldPage && quick) {
        const bool forward = moveOffset * pageOffset * static_cast<float>(moveOffsetPageDirection) > 0;
        ClampPage(int64_t{_nowPage} + (forward ? 1 : -1), false);
    }
    moveOffset = 0;
    oldValue = NowPageValue();
}

void PromotScrollListPageSelect::SnapToPage() {
    tempTargetValue = NowPageValue();
    // Positions are compared, not values counted from initOffset, which may differ from them in the last bit.
    const bool written = pagePosition && pagePosition->value == tempTargetValue;
    if (Getter() == (written ? pagePosition->position : initOffset + tempTargetValue)) {
        _inSnapingPosition = false;
        return;
    }

    const float current = Getter() - initOffset;
    const float seconds = Clock::UnscaledFrameTime();
    float next = tempTargetValue;
    if (forceLinerMoveTime > 0) {
        const float step = std::abs(pageOffset) / forceLinerMoveTime * seconds;
        if (std::abs(tempTargetValue - current) > step)
            next = current + std::copysign(step, tempTargetValue - current);
    } else if (std::abs(current - tempTargetValue) > landingDistance) {
        next = engine::SmoothTowards(current, tempTargetValue, velocity, smoothTime, seconds);
    }
    WriteValue(next);
    _inSnapingPosition = true;
}

void PromotScrollListPageSelect::WriteValue(float value) {
    _nowValue = value;
    Setter(initOffset + value);
    if (value == NowPageValue())
        pagePosition = WrittenPage{value, Getter()};
}

} // namespace PromotSystem
