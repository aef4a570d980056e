#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/graphics/label.h"
#include "promotion/lists/promot_scroll_list_page_select.h"
#include "promotion/lists/scroll_axis.h"

namespace PromotSystem {

/// While nobody touches the screen, turns a paged list's pages, or scrolls a list, a step at a time, bouncing or
/// starting over at its ends.
class EmptyTouchAutoActionDeal : public engine::Component {
public:
    /// What happens at an end.
    enum class LoopType { Restart, Yoyo };
    BOOST_DESCRIBE_NESTED_ENUM(LoopType, Restart, Yoyo)

    /// Shows the timers, when set.
    engine::Ref<engine::Label> testInfo;
    bool ignoreTimeScale = true;
    float detectTouchDelay = 0; // seconds
    float detectTouchDelayLeft = 0;
    /// The wait after the last touch before the first step.
    float actionIntervalAfterPointUp = 2;   // seconds
    float actionIntervalAfterPreAction = 1; // seconds between steps
    float nextActionTimeLeft = -1;
    engine::Event<> addtionActionAfterAutoAction;
    /// +1 or -1; any other number of pages is stepped without looking at the ends.
    int moveDirection = 1;
    LoopType moveLoopType = LoopType::Restart;
    /// Pages at the end that the forward steps leave out.
    int maxPageOffset = 0;
    engine::Ref<PromotScrollListPageSelect> pageSelect;
    engine::Ref<engine::ScrollView> scrollRect;
    /// A scroll step, in units of the content's position.
    int elementOffset = 100;
    float scrollContentTweenDuration = 0.5f; // seconds at most
    bool alwayCaculatePositionRange = false;
    Axis scrollAxis = Axis::Horizontal;
    /// Lowest and highest content position; (0, 0) until worked out.
    engine::Vec2 contentPositionRange{0};
    engine::Tween preTweener;

    static int currentScreenTouchCount();
    float deltaTime() const;

    void TriggerAutoAction();
    void CheckTriggePageStepAction();
    void CheckTriggerScrollRectScrollContent();
    void CaculateScrollRectContentPositionRange();
    void FreshTestInfo();
    void CheckPageSelectOrScrollItemInfo();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    float WaitAfterTouch() const;

    DESCRIBE(EmptyTouchAutoActionDeal, Component, testInfo, ignoreTimeScale, detectTouchDelay, detectTouchDelayLeft,
             actionIntervalAfterPointUp, actionIntervalAfterPreAction, nextActionTimeLeft, addtionActionAfterAutoAction,
             moveDirection, moveLoopType, maxPageOffset, pageSelect, scrollRect, elementOffset,
             scrollContentTweenDuration, alwayCaculatePositionRange, scrollAxis, contentPositionRange,
             currentScreenTouchCount, deltaTime, TriggerAutoAction, CheckTriggePageStepAction,
             CheckTriggerScrollRectScrollContent, CaculateScrollRectContentPositionRange, FreshTestInfo)
};

} // namespace PromotSystem
