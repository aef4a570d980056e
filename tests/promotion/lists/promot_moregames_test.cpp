/*
 * Tests a window of tabs in which choosing a tab slides its content in while the old one slides
 * out. The fixture builds the whole window once for each test, and Click hands a tab's button to
 * OnTapClick as a real press would. Direction comes from comparing tab indices, and the slides
 * under way are kept in inTweeningTweens, which a further click has to settle before it starts its
 * own. Pass moves time to the middle or past the end of a slide, where positions and visibility
 * are checked.
 */
#include "promotion/lists/promot_moregames.h"

#include "engine/ui/graphics/label.h"
#include "support/screen_test.h"

using namespace PromotSystem;
using namespace engine;

namespace {

/// Three tabs, of indices 0, 2 and 2, with windows that slide between stations at -820, 0 and 820.
class MoregamesTest : public ScreenTest {
public:
    // Starts on ButtonA. A stateLable of "." means the Label on the button's own object, and
    // ButtonC has none, so buttons without a label are covered as well.
    MoregamesTest() {
        window = &Show<PromotMoregames>(R"(
            rect: {size: [800, 480]}
            components:
              PromotMoregames:
                leftSideHideTransform: Left
                centerShowTransform: Center
                rightSideHideTransform: Right
                tweenDuration: 0.3
                currentTap: {tapButton: ButtonA}
                taps:
                  - {tapIndex: 0, tapButton: ButtonA, tapWindow: A}
                  - {tapIndex: 2, tapButton: ButtonB, tapWindow: B}
                  - {tapIndex: 2, tapButton: ButtonC, tapWindow: C}
            children:
              - {name: Left, rect: {position: [-820, 0]}}
              - {name: Center, rect: {position: [0, 0]}}
              - {name: Right, rect: {position: [820, 0]}}
              - {name: A, rect: {size: 100}}
              - {name: B, rect: {size: 100}}
              - {name: C, rect: {size: 100}}
              - {name: ButtonA, components: {Label: {}, PromotMoregameTapButton: {stateLable: ., onStateLableColor: sun, offStateLableColor: slate}}}
              - {name: ButtonB, components: {Label: {}, PromotMoregameTapButton: {stateLable: ., onStateLableColor: sun, offStateLableColor: slate}}}
              - {name: ButtonC, components: {PromotMoregameTapButton: {}}})");
        // Gives the window its first frame, in which it places the tabs, before a test looks at
        // them.
        Frames();
    }

    // The tab number is the position in taps, not the tapIndex, which two of the tabs share.
    UiRect& WindowOf(int tab) const { return *window->taps[tab].tapWindow; }
    bool Shown(int tab) const { return WindowOf(tab).Object().IsSwitchedOn(); }
    void Click(int tab) { window->OnTapClick(window->taps[tab].tapButton.Get()); }

    // A Ref turns false once its object is destroyed, which the closing test relies on.
    Ref<PromotMoregames> window;
};

TEST_F(MoregamesTest, TheFirstTabShowsAtOnceAndTheOthersAreParked) {
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_THAT(WindowOf(0).Position(), IsAt(0, 0));
    // Hidden windows wait at the left station. A forward slide therefore has to move its window
    // over to the right before it starts.
    EXPECT_THAT(WindowOf(1).Position(), IsAt(-820, 0));
    EXPECT_EQ(window->currentTap.tapButton, window->taps[0].tapButton);

    const Color on = window->taps[0].tapButton->onStateLableColor;
    EXPECT_EQ(window->taps[0].tapButton->stateLable->color, on);
    EXPECT_NE(window->taps[1].tapButton->stateLable->color, on);
}

TEST_F(MoregamesTest, ForwardSlidesLeftAndBackSlidesRight) {
    Click(1);
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(WindowOf(1).Object().SiblingIndex(), window->Object().ChildCount() - 1) << "the new window is on top";
    // Half of the 0.3 seconds, so both windows are between stations. The next 0.2 takes the slide
    // past its end.
    Pass(0.15);
    EXPECT_GT(WindowOf(1).Position().x, 0) << "in from the right";
    EXPECT_LT(WindowOf(0).Position().x, 0) << "out to the left";
    Pass(0.2);
    EXPECT_THAT(WindowOf(1).Position(), IsAt(0, 0));
    EXPECT_FALSE(Shown(0)) << "hidden once it is out";

    // An equal index counts as forward.
    Click(2);
    Pass(0.15);
    EXPECT_GT(WindowOf(2).Position().x, 0);
    Pass(0.2);

    // Going from index 2 to 0 is a step back, so both directions are reversed.
    Click(0);
    Pass(0.15);
    EXPECT_LT(WindowOf(0).Position().x, 0) << "in from the left";
    EXPECT_GT(WindowOf(2).Position().x, 0) << "out to the right";
    Pass(0.2);
    EXPECT_THAT(WindowOf(2).Position(), IsAt(820, 0));
    EXPECT_THAT(WindowOf(0).Position(), IsAt(0, 0));
}

TEST_F(MoregamesTest, AClickDuringASlideFinishesItFirst) {
    Click(1);
    // Only a third of the slide has passed, so the window on its way out has not reached its
    // station by itself.
    Pass(0.1);
    Click(2);
    EXPECT_FALSE(Shown(0)) << "the first slide completed at once";
    EXPECT_THAT(WindowOf(0).Position(), IsAt(-820, 0));
    // One tween takes B out and one brings C in. The two of the first slide have been completed
    // and removed.
    EXPECT_EQ(window->inTweeningTweens.size(), 2u);
    Pass(0.4);
    EXPECT_TRUE(window->inTweeningTweens.empty());
    EXPECT_THAT(WindowOf(2).Position(), IsAt(0, 0));
}

TEST_F(MoregamesTest, ClickingTheShownTabOrAStrangeButtonChangesNothing) {
    Click(0);
    EXPECT_TRUE(window->inTweeningTweens.empty());
    EXPECT_TRUE(Shown(0));

    PromotMoregameTapButton& stranger = Show<PromotMoregameTapButton>("components: {PromotMoregameTapButton: {}}");
    // This button belongs to none of the taps, so the search fails, an error is logged and the
    // current tab stays.
    window->OnTapClick(&stranger);
    EXPECT_TRUE(TakeError("Cann't Find Target TapWindow"));
    EXPECT_TRUE(Shown(0));
}

TEST_F(MoregamesTest, ASlideWhoseWindowHasGoneDoesNotHoldUpTheNext) {
    Click(1);
    // Window A is still sliding out here. The next click must finish that slide although one of
    // its targets no longer exists, and then start its own two tweens.
    WindowOf(0).Object().DestroyNow();
    Click(2);
    EXPECT_TRUE(window->inTweeningTweens.size() == 2u);
    Pass(0.4);
    EXPECT_THAT(WindowOf(2).Position(), IsAt(0, 0));
}

TEST_F(MoregamesTest, CloseDestroysOrOnlyHides) {
    window->destroyToClose = false;
    window->Close();
    EXPECT_FALSE(window->Object().IsSwitchedOn());
    window->Object().SetActive(true);
    EXPECT_TRUE(Shown(0)) << "shown again, it keeps its tab";

    window->destroyToClose = true;
    window->Close();
    // The destruction is complete only after a frame, so the Ref is checked after it.
    Frames();
    EXPECT_FALSE(window);
}

} // namespace
