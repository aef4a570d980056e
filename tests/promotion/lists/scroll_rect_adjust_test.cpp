/*
 * Checks how a scrolling list works out its geometry and when a pull past its end counts as a
 * request for more. The first two tests call static functions with plain numbers and need no
 * screen. The others build a real list from a template through ShowList, move its content by hand,
 * let time pass and read the result from the component's fields or from a counter wired to its
 * event. Order matters in them: the content is moved first, and the list notices it only when a
 * frame runs.
 */
#include "promotion/lists/scroll_rect_adjust.h"

#include "support/screen_test.h"

using namespace PromotSystem;
using engine::Vec2;

namespace {

// Stands in for the receiver of the list's event. DESCRIBE makes Ask known by name, which lets the
// template wire it as MoreCounter.Ask.
class MoreCounter : public engine::Component {
public:
    int asked = 0;
    void Ask() { ++asked; }

    DESCRIBE(MoreCounter, Component, asked, Ask)
};

class PullToLoad : public ScreenTest {
public:
    // The view text is cut at its bar: the part before it is the size, the rest goes into the
    // ScrollView's settings. A bar is required, since without one find gives npos, npos + 1 wraps
    // to 0, and both places would receive the whole text.
    ScrollRectAdjust& ShowList(std::string_view view, std::string_view content) {
        list = &Show<ScrollRectAdjust>(fmt::format(R"(
            name: List
            rect: {{size: {}}}
            components:
              UiImage: {{color: clear}}
              ScrollView: {{content: Content, {}}}
              MoreCounter: {{}}
              ScrollRectAdjust: {{requestMoreContensEvent: [MoreCounter.Ask]}}
            children: [{{name: Content, rect: {}}}]
            )",
                                                   view.substr(0, view.find('|')), view.substr(view.find('|') + 1),
                                                   content));
        return *list;
    }

    // Sets the position directly, without a pointer drag, so a test can place the content at an
    // exact distance past an end.
    void MoveContent(Vec2 position) { list->contentRectTransform->SetPosition(position); }
    int Asked() const { return list->Object().Get<MoreCounter>()->asked; }

    engine::Ref<ScrollRectAdjust> list;
};

} // namespace

TEST(PositionRange, FollowsTheContentsAnchorAndPivot) {
    struct Case {
        float view, content, anchorMin, anchorMax, pivot;
        Vec2 range;
    };
    // The free length is view minus content, and the anchor and pivot decide how it is shared. For
    // 400 over 1000 it is -600: all of it lies on one side when hung by the left edge, and half on
    // each side, -300 to 300, when centred. For 400 over 100 the spare 300 is halved to 150.
    const Case cases[] = {
        {400, 1000, 0, 0, 0, {-600, 0}}, // a row hung by its left edge
        {300, 900, 1, 1, 1, {0, 600}},   // a column hung by its top
        {400, 1000, 0.5f, 0.5f, 0.5f, {-300, 300}},
        {400, 100, 0, 0, 0, {150, 150}}, // shorter than its view: one place, where a centred content would rest
    };
    for (const Case& test : cases) {
        Vec2 range{0};
        float free = 0, anchorOffset = 0, pivotOffset = 0;
        ScrollRectAdjust::GetPositionRange(range, free, anchorOffset, pivotOffset, test.view, test.content,
                                           test.anchorMin, test.anchorMax, test.pivot);
        EXPECT_EQ(range, test.range) << test.view << " over " << test.content;
    }
    // The ends are -600 and 600 with a slack of 10, and the comparison is strict: -610 is still in
    // range, -611 is out. The last argument picks the end that is looked at, the low one for true
    // and the high one for false.
    EXPECT_TRUE(ScrollRectAdjust::CheckAnchorPositionRange(400, 1000, 0, 0, 0, -611, 10, true));
    EXPECT_FALSE(ScrollRectAdjust::CheckAnchorPositionRange(400, 1000, 0, 0, 0, -610, 10, true));
    EXPECT_TRUE(ScrollRectAdjust::CheckAnchorPositionRange(300, 900, 1, 1, 1, 611, 10, false));
}

TEST(LayoutCounts, HaveNoLowerBoundAndHalveLinesAsIntegers) {
    // A count is (length + spacing) / (element + spacing), rounded down: 110 / 150 gives 0 and 480
    // / 150 gives 3. An element of -10 with a spacing of 10 makes the divisor zero, which has to
    // give 0.
    EXPECT_EQ(ScrollRectAdjust::GetMaxElementCount(100, 140, 10, 0), 0);
    EXPECT_EQ(ScrollRectAdjust::GetMaxElementCount(470, 140, 10, 0), 3);
    EXPECT_EQ(ScrollRectAdjust::GetMaxElementCount(100, -10, 10, 0), 0) << "a step of nothing";
    // Four elements have three gaps: 4 * 140 + 3 * 10 + 6 = 596.
    EXPECT_EQ(ScrollRectAdjust::GetMinLayoutSize(4, 140, 10, 6), 596);
    // Index 4 at two a line is the middle one of five lines, yet its share is 0.6 and not 0.5. The
    // first line gives 0 and the last gives 1. Nothing per line, or an empty list, gives 0 and no
    // division by zero.
    for (const auto& [index, total, perLine, share] :
         {std::tuple{4, 10, 2, 0.6f}, {0, 10, 2, 0.0f}, {9, 10, 2, 1.0f}, {2, 10, 0, 0.0f}, {0, 0, 3, 0.0f}})
        EXPECT_FLOAT_EQ(ScrollRectAdjust::CacualteNormalizedPosition(index, total, perLine), share)
            << index << " of " << total << ", " << perLine << " a line";
}

TEST_F(PullToLoad, APullPastTheFarEndAsksOnceAndAgainAfterLettingGo) {
    ShowList("[400, 170]|horizontal: true, vertical: false, ends: Open",
             "{anchor: left, pivot: left, size: [1000, 170]}");
    // The range ends at -600, so -615 lies beyond the slack of 10. The request comes somewhere
    // between 0.45 and 0.65 seconds of holding, and staying there longer brings no second one.
    MoveContent({-615, 0});
    Pass(0.45);
    EXPECT_EQ(Asked(), 0);
    Pass(0.2);
    EXPECT_EQ(Asked(), 1);
    Pass(1);
    EXPECT_EQ(Asked(), 1) << "once a pull";

    // Still past -600 but within the slack, which is enough to count as letting go and makes the
    // next pull count anew.
    MoveContent({-605, 0});
    Frames(1);
    EXPECT_FALSE(list->inOutRangeState);
    MoveContent({-700, 0});
    Pass(0.6);
    EXPECT_EQ(Asked(), 2);
}

TEST_F(PullToLoad, AColumnCountsFromItsBottomEnd) {
    ScrollRectAdjust& adjust = ShowList("[300, 300]|horizontal: false, vertical: true, ends: Open",
                                        "{anchor: top, pivot: top, size: [300, 900]}");
    // A column of 900 in a view of 300 moves from 0 to 600, so its far end is the high one and 611
    // is the first whole step past the slack. At -50 the content is pulled past its top, which
    // asks for nothing.
    for (const auto& [y, pulled] : {std::pair{611.0f, true}, {610.0f, false}, {-50.0f, false}}) {
        MoveContent({0, y});
        Frames(1);
        EXPECT_EQ(adjust.inOutRangeState, pulled) << y;
    }
    EXPECT_EQ(adjust.contentVerticalPositionRange, Vec2(0, 600));
}

TEST_F(PullToLoad, TheBarStaysForFourSecondsAndFadesInTheFifth) {
    ScrollRectAdjust& adjust = ShowList("[300, 300]|horizontal: false", "{anchor: top, pivot: top, size: [300, 900]}");
    engine::CanvasGroup& group = adjust.Object().Add<engine::CanvasGroup>();
    adjust.autoHideScrollbarCanvasGroup = &group;
    // Restarts the countdown once the group is in place. After 4.5 seconds half of the fading
    // second has gone, hence an alpha near 0.5, and at 5.1 it is fully hidden.
    adjust.ResetAutoHideTimeLeft();
    Pass(3.9);
    EXPECT_EQ(group.alpha, 1);
    Pass(0.6);
    EXPECT_NEAR(group.alpha, 0.5f, 0.02f);
    Pass(0.6);
    EXPECT_EQ(group.alpha, 0);
}

TEST_F(PullToLoad, LayoutSizesCountElementsSpacingsAndPadding) {
    ScrollRectAdjust& adjust =
        ShowList("[300, 200]|horizontal: true, vertical: false", "{anchor: left, pivot: left, size: [10, 170]}");
    engine::ScrollView& view = *adjust.scrollRect;
    engine::UiRect& content = *view.content;
    engine::RowLayout& row = content.Object().Add<engine::RowLayout>();
    row.padding = {5, 0, 5, 0};
    row.spacing = {10, 0};
    engine::LayoutItem& tile = Show<engine::LayoutItem>("components: {LayoutItem: {minSize: [140, 170]}}");

    // 4 * 140 + 3 * 10 + 5 + 5 = 600. The function also writes the size into the content, which
    // began 10 wide. A single tile needs only 150 and is raised to the view's 300.
    EXPECT_EQ(ScrollRectAdjust::CaculateLayoutSize(4, &row, &tile, view, 0), 600);
    EXPECT_EQ(content.Size().x, 600);
    EXPECT_EQ(ScrollRectAdjust::CaculateLayoutSize(1, &row, &tile, view, 0), 300) << "at least the view";

    EXPECT_EQ(ScrollRectAdjust::CaculateLayoutSize(4, nullptr, &tile, view, 0), 0);
    EXPECT_TRUE(TakeError("target layoutGroup is null.  "));
    EXPECT_EQ(ScrollRectAdjust::CaculateLayoutSize(4, &row, nullptr, view, 0), 0);
    EXPECT_TRUE(TakeError("target layoutElementPreset is null.  "));
}

TEST_F(PullToLoad, AGridIsMeasuredInLines) {
    engine::GridLayout& grid =
        Show<engine::GridLayout>("{rect: {size: [470, 100]}, components: {GridLayout: {spacing: [10, 10]}}}");
    // A width of 470 holds three cells of 140 with gaps of 10, so twelve elements make four lines.
    // The call also sets the grid's cell size. Two elements fill one line: 170 plus the extra 20.
    EXPECT_EQ(ScrollRectAdjust::GetMinLayoutSize(12, 140, 170, grid, Axis::Vertical, 0), 4 * 170 + 3 * 10);
    EXPECT_EQ(grid.cellSize, Vec2(140, 170));
    EXPECT_EQ(ScrollRectAdjust::GetMinLayoutSize(2, 140, 170, grid, Axis::Vertical, 20), 190);
}

TEST_F(PullToLoad, AViewThatScrollsBothWaysIsAnError) {
    ScrollRectAdjust& adjust = ShowList("[300, 300]|horizontal: true, vertical: true", "{size: [900, 900]}");
    // With both directions on, the answer falls back to Horizontal and an error carrying the
    // object's name is logged.
    EXPECT_EQ(ScrollRectAdjust::GetScrollRectDirectionAxis(*adjust.scrollRect), Axis::Horizontal);
    EXPECT_TRUE(TakeError("List-> Unknow scroll Direction "));
}
