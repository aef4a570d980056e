/*
 * Drives a list that moves on by itself when nobody touches it, in its two forms: turning the
 * pages of a page select, or scrolling a plain row by a fixed step. ShowPages and ShowRow build
 * the two forms from text. Most tests call TriggerAutoAction directly to check where each step
 * lands, and the last one leaves the calls to the idle timer and counts them through StepCounter.
 */
#include "promotion/lists/empty_touch_auto_action_deal.h"

#include "engine/input/input.h"
#include "support/screen_test.h"

using namespace PromotSystem;
using Loop = EmptyTouchAutoActionDeal::LoopType;

namespace {

// The component describes its method by name, so that the list's settings can refer to it as
// StepCounter.Count. It counts automatic steps apart from their effect on the page.
class StepCounter : public engine::Component {
public:
    int steps = 0;
    void Count() { ++steps; }

    DESCRIBE(StepCounter, Component, steps, Count)
};

class IdleAction : public ScreenTest {
public:
    // The content is 3600 wide and the view 600, which gives the six pages named in _maxPage. Page
    // positions run to the left, hence the offset of -600.
    EmptyTouchAutoActionDeal& ShowPages(std::string_view settings) {
        return Show<EmptyTouchAutoActionDeal>(fmt::format(R"(
            name: Featured
            components:
              StepCounter: {{}}
              EmptyTouchAutoActionDeal: {{addtionActionAfterAutoAction: [StepCounter.Count], {}}}
            children:
              - name: View
                rect: {{size: [600, 170]}}
                components:
                  ScrollView: {{content: Content, horizontal: true, vertical: false, ends: Open, inertia: false}}
                  PromotScrollListPageSelect: {{pageOffset: -600, _maxPage: 6}}
                children: [{{name: Content, rect: {{anchor: left, pivot: left, size: [3600, 170]}}}}]
            )",
                                                          settings));
    }

    // One card of 240 and a spacing of 10 give a natural step of 250. The content is 1000 wide in
    // a view of 400, so it can move by 600.
    EmptyTouchAutoActionDeal& ShowRow(std::string_view settings) {
        return Show<EmptyTouchAutoActionDeal>(fmt::format(R"(
            name: Row
            components: {{EmptyTouchAutoActionDeal: {{{}}}}}
            children:
              - name: View
                rect: {{size: [400, 170]}}
                components: {{ScrollView: {{content: Content, horizontal: true, vertical: false}}}}
                children:
                  - name: Content
                    rect: {{anchor: left, pivot: left, size: [1000, 170]}}
                    components: {{RowLayout: {{spacing: [10, 0]}}}}
                    children: [{{rect: {{size: [240, 170]}}}}]
            )",
                                                          settings));
    }
};

} // namespace

TEST_F(IdleAction, TurnsPagesAndStartsOverOrBouncesAtTheEnds) {
    // A maxPageOffset of 1 leaves out the last of the six pages, so the highest index reached is
    // 4. From there Restart goes to 0 and Yoyo turns back to 3.
    const std::pair<Loop, std::vector<int>> cases[] = {
        {Loop::Restart, {1, 2, 3, 4, 0, 1}},
        {Loop::Yoyo, {1, 2, 3, 4, 3, 2, 1, 0, 1}},
    };
    for (const auto& [loop, pages] : cases) {
        EmptyTouchAutoActionDeal& idle =
            ShowPages(fmt::format("maxPageOffset: 1, moveLoopType: {}", engine::ToText(loop)));
        std::vector<int> seen;
        for (size_t step = 0; step < pages.size(); ++step) {
            idle.TriggerAutoAction();
            seen.push_back(idle.pageSelect->nowPage());
        }
        EXPECT_EQ(seen, pages) << engine::ToText(loop);
        // The next round builds the same tree again, so this one has to be gone at once and not at
        // the end of the frame.
        idle.Object().DestroyNow();
    }
}

TEST_F(IdleAction, ScrollsByStepsWithinTheRangeAndJumpsBackAtTheEnd) {
    EmptyTouchAutoActionDeal& idle = ShowRow("moveDirection: -1, elementOffset: 250");
    engine::UiRect& content = *idle.scrollRect->content;
    std::vector<float> seen;
    for (int step = 0; step < 4; ++step) {
        idle.TriggerAutoAction();
        // Each scroll takes time, so the position is read only after it has come to rest.
        Pass(0.6);
        seen.push_back(content.Position().x);
    }
    // The third step would reach -750 and is cut to -600, the end of the range. The fourth starts
    // at that end and therefore goes back to 0.
    EXPECT_EQ(seen, (std::vector<float>{-250, -500, -600, 0}));
    EXPECT_EQ(idle.contentPositionRange, engine::Vec2(-600, 0));
}

TEST_F(IdleAction, TakesItsStepFromTheRowsFirstElement) {
    EXPECT_EQ(ShowRow("").elementOffset, 250);
}

TEST_F(IdleAction, WaitsTwoSecondsAfterATouchAndThenStepsEverySecond) {
    EmptyTouchAutoActionDeal& idle = ShowPages("");
    const StepCounter& counter = *idle.Object().Get<StepCounter>();
    // Stays below the two seconds of waiting, so no step has been made when the touch begins.
    Pass(1.5);
    engine::Input::PressPointer(engine::Input::mouse, {10, 10});
    Pass(5);
    EXPECT_EQ(counter.steps, 0) << "nothing while touched";
    engine::Input::ReleasePointer(engine::Input::mouse, {10, 10});
    Pass(1.9);
    EXPECT_EQ(counter.steps, 0);
    Pass(0.2);
    EXPECT_EQ(counter.steps, 1);
    // The release is now 4.1 seconds ago. Steps fell at 2, 3 and 4 seconds, which makes three.
    Pass(2);
    EXPECT_EQ(counter.steps, 3);
}
