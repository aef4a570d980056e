#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_groups.h"
#include "promotion/lists/scroll_axis.h"

namespace PromotSystem {

/// Asks for more of a list once the player has pulled it beyond its far end for a moment, and fades the list's scroll
/// bar out a while after the last reset. Its statics measure scroll views and their layouts.
class ScrollRectAdjust : public engine::Component {
public:
    engine::Ref<engine::ScrollView> scrollRect;
    /// The visible area.
    engine::Ref<engine::UiRect> scrollRectRectTransform;
    engine::Ref<engine::UiRect> contentRectTransform;
    bool hasSendEvent = false;
    /// Once for each pull.
    engine::Event<> requestMoreContensEvent;
    bool inOutRangeState = false;
    float minOutRangeDuration = 0.5f; // seconds
    float currentOutRangeRangeTime = 0;
    /// How far beyond the end a pull must reach.
    float minOutRangeOffset = 10;
    engine::Vec2 scrollRectSize{0};
    engine::Vec2 contentSize{0};
    engine::Vec2 contentSizeOffset{0};
    engine::Vec2 contentHorizontalPositionRange{0};
    engine::Vec2 contentVerticalPositionRange{0};
    engine::Vec2 currentContentPosition{0};
    engine::Vec2 anchorPositionOffset{0};
    engine::Vec2 pivotPositionOffset{0};
    float autoHideFadeTime = 1;       // seconds
    float autoHideScrollInterval = 5; // seconds in view after a reset, the fade included
    float autoHideScrollIntervalTimeLeft = 0;
    /// Without it, nothing fades.
    engine::Ref<engine::CanvasGroup> autoHideScrollbarCanvasGroup;

    void InvokeRequestMoreContensEvent();
    void ResetAutoHideTimeLeft();
    void GetItems();
    bool CheckOutRange();

    static Axis GetScrollRectDirectionAxis(const engine::ScrollView& view);
    static float GetVectorAxisValue(Axis axis, engine::Vec2 vector);
    static float GetElementSizeValue(Axis axis, const engine::LayoutItem* element);
    /// The anchored positions, (lowest, highest), at which the content leaves no gap in the view along the axis.
    static void GetPositionRange(engine::Vec2& range, const engine::UiRect& view, const engine::UiRect& content,
                                 Axis axis);
    static void GetPositionRange(engine::Vec2& range, float& freeMoveSizeOffset, float& anchorPositionOffset,
                                 float& pivotPositionOffset, float scrollRectSizeValue, float contentSizeValue,
                                 float contentAnchorMin, float contentAnchorMax, float contentPivot);
    static bool CheckAnchorPositionRange(float scrollRectSizeValue, float contentSizeValue, float contentAnchorMin,
                                         float contentAnchorMax, float contentPivot, float currentPosition,
                                         float maxOffset, bool checkMinRange);
    /// The content's length along the view's axis for so many elements, at least the view's; the content takes it.
    static float CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                    const engine::LayoutItem* layoutElementPreset, engine::ScrollView& view,
                                    float additionLayoutSize);
    static float CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                    const engine::LayoutItem* layoutElementPreset, Axis axis,
                                    engine::UiRect* contentRect, float additionLayoutSize,
                                    const engine::UiRect* limitRect);
    static float GetMinLayoutSize(int elementCount, float cellSize_x, float cellSize_y, engine::GridLayout& grid,
                                  Axis axis, float additionLayoutSize);
    static float GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding);
    static float GetPaddingValue(const engine::LayoutGroup& layoutGroup, Axis axis);
    static int GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding);
    /// Where a list scrolls to show the element's line: its start in the first half of the lines, else its end.
    static float CacualteNormalizedPosition(int elementIndex, int totalElementCount, int singleLineElementCount);

private:
    void OnCreate() override;
    void OnFrame() override;

    void AutoHide(float seconds);
    void FollowPull(float seconds);

    DESCRIBE(ScrollRectAdjust, Component, scrollRect, scrollRectRectTransform, contentRectTransform, hasSendEvent,
             requestMoreContensEvent, inOutRangeState, minOutRangeDuration, currentOutRangeRangeTime, minOutRangeOffset,
             scrollRectSize, contentSize, contentSizeOffset, contentHorizontalPositionRange,
             contentVerticalPositionRange, currentContentPosition, anchorPositionOffset, pivotPositionOffset,
             autoHideFadeTime, autoHideScrollInterval, autoHideScrollIntervalTimeLeft, autoHideScrollbarCanvasGroup,
             InvokeRequestMoreContensEvent, ResetAutoHideTimeLeft, GetItems, CheckOutRange)
};

} // namespace PromotSystem
