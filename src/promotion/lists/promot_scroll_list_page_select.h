#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/controls/scroll_view.h"

namespace PromotSystem {

class PromotScrollList;

/// Turns a scroll view page by page: a drag moves the content freely and picks the nearest page, a short quick drag
/// turns one page, and once let go the content glides onto its page and rests exactly there.
class PromotScrollListPageSelect : public engine::Component, public engine::DragHandler {
public:
    /// Whenever the page is set, changed or not; so in every frame of a drag.
    engine::Event<> pageChangeEvent;
    /// Its records set the page count, and its view is the one paged.
    engine::Ref<PromotScrollList> scrollList;
    /// None for the view on its own object.
    engine::Ref<engine::ScrollView> _scrollRect;
    /// Cards on a page.
    int pageElementCount = 1;
    int _nowPage = 0;
    int _maxPage = 5;
    /// From one page's content position to the next; its sign says which way the pages run.
    float pageOffset = 100;
    bool dragging = false;
    bool _inSnapingPosition = false;
    /// Above 0, the content glides one page distance in so many seconds; else it is smoothed.
    float forceLinerMoveTime = -1;
    float smoothTime = 0.2f; // seconds
    float velocity = 0;      // of the smoothing, kept between frames
    /// How far the running drag has moved the content.
    float moveOffset = 0;
    int moveOffsetPageDirection = 1;
    int moveOffsetValueDirection = 1;
    float oldPagePosition = 0;
    /// A drag shorter than this turns a page, when it moves at least quickPageStepMinOffset.
    float quickPageStepDuration = 0.25f; // seconds
    float quickPageStepMinOffset = 30;
    float nowPointDownTime = 0; // seconds
    int oldPage = 0;
    bool inited = false;
    /// The content's position when paging began; every value counts from it.
    float initOffset = 0;
    float oldValue = 0;
    float tempTargetValue = 0;
    float _nowValue = 0;

    engine::ScrollView* scrollRect();
    int nowPage() const { return _nowPage; }
    void nowPage(int page);
    int maxPage() const { return _maxPage; }
    void maxPage(int count);
    bool inSnapingPosition() const { return _inSnapingPosition; }
    float nowValue();
    void nowValue(float value);
    /// The content's position along the view's axis.
    float Getter();
    void Setter(float position);

    void Init();
    void PageStep(int step) { PageStep(step, false); }
    void PageStep(int step, bool withoutTween);
    void SetAndClampNowPageIndex(int pageIndex) { SetAndClampNowPageIndex(pageIndex, false); }
    void SetAndClampNowPageIndex(int pageIndex, bool withoutTween);
    void SetMaxPage(int totalCount);
    void SetMaxPage(int totalCount, int countPerPage);
    void CheckAndSetMaxPage();
    void FixToPagePosition();
    void TriggerPageChangeEvent();

    float PageValue(int pageIndex) const { return pageOffset * static_cast<float>(pageIndex); }
    float NowPageValue() const { return PageValue(_nowPage); }
    int GetElementPageIndex(int elementIndex) const;
    float GetMoveOffset() { return Getter() - oldPagePosition; }
    /// The nearest page distance, halves to the even one.
    int GetPageOffset(float value) const;
    static float GetNearstTargetValue(float current, float target);

    /// The component along the view's axis; 0 without a view.
    static float GetValue(engine::Vec2 position, const engine::ScrollView* view);
    static void SetValue(engine::Vec2& position, const engine::ScrollView* view, float value);

    void OnDragStarted(const engine::Pointer& pointer) override;
    void OnDragged(const engine::Pointer& pointer) override;
    void OnDragEnded(const engine::Pointer& pointer) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void StartDrag(const engine::Pointer& pointer);
    void FollowDrag();
    void SnapToPage();
    /// Puts the content at the value, and remembers it.
    void WriteValue(float value);
    void ClampPage(int64_t page, bool withoutTween);
    int RecordCount() const;
    void LogConfigError(std::string_view message) const;

    /// The finger that drags.
    std::optional<int> dragger;
    /// Where writing the current page's value put the content: on its page, the content reads back exactly this.
    struct WrittenPage {
        float value;
        float position;
    };
    std::optional<WrittenPage> pagePosition;

    DESCRIBE(PromotScrollListPageSelect, Component, pageChangeEvent, scrollList, _scrollRect, pageElementCount,
             _nowPage, _maxPage, pageOffset, dragging, _inSnapingPosition, forceLinerMoveTime, smoothTime, velocity,
             moveOffset, moveOffsetPageDirection, moveOffsetValueDirection, oldPagePosition, quickPageStepDuration,
             quickPageStepMinOffset, nowPointDownTime, oldPage, inited, initOffset, oldValue, tempTargetValue,
             _nowValue, inSnapingPosition, CheckAndSetMaxPage, FixToPagePosition, TriggerPageChangeEvent, NowPageValue)
};

} // namespace PromotSystem
