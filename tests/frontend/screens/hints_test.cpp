/*
 * Checks three small screen helpers: texts that follow one another with a fade, pictures that
 * alternate, and a row of dots that marks the current page. The first two run by themselves, so
 * their tests sample them at chosen times. The dots are rebuilt on request from the page numbers
 * of their selector.
 */
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/ui/lists/page_select.h"
#include "frontend/screens/hints/page_point1.h"
#include "frontend/screens/hints/rotating_hints.h"
#include "support/screen_test.h"

using namespace engine;

namespace {

using Hints = ScreenTest;

TEST_F(Hints, TextsComeRoundInOrderAndEachFadesIn) {
    const auto& label = Show<Label>("{from: UI/Label, components: {ChangeText: {strs: [a, b, c]}}}");
    // This offset puts the samples just after each change, while the new text is still faint.
    Pass(0.1);

    std::string shown;
    for (int turn = 0; turn < 4; ++turn) {
        shown += label.text;
        EXPECT_LT(label.color.a, 0.6f);
        Pass(1);
        EXPECT_EQ(label.color.a, 1);
        Pass(1);
    }
    // Any text may come first, but the order is fixed and the fourth turn repeats the first.
    EXPECT_THAT(shown, testing::AnyOf("abca", "bcab", "cabc"));
}

TEST_F(Hints, PicturesTakeTurns) {
    const auto& image = Show<UiImage>(
        "{from: UI/Picture, components: {ChangeTips: {tipsImage: ., tipsSprite: [UI/Star, UI/Coin], changetime: 1}}}");
    // Sampling half way between the changes, which are 1 s apart, keeps clear of the moment of
    // change.
    Pass(0.5);
    const Asset<Texture> first = image.sprite;

    Pass(1);
    EXPECT_NE(image.sprite, first);
    Pass(1);
    EXPECT_EQ(image.sprite, first);
}

TEST_F(Hints, PageDotsStandInARowAndMarkTheShownPage) {
    auto& dots = Show<PagePoint1>(R"(
        rect: {}
        components:
          PageSelect: {nowPage: 1}
          PagePoint1: {selector: ., choosePoint: UI/Star, noChoosePoint: UI/Coin, positionOffset: [-20, 5]})");
    Pass(0.2);

    ASSERT_EQ(dots.points.size(), 5u);
    EXPECT_THAT(Named<UiRect>("point4").Position(), IsAt(20, 5));
    EXPECT_EQ(dots.points[1]->sprite, dots.choosePoint);
    EXPECT_EQ(dots.points[1]->Rectangle().Size(), Vec2(dots.choosePoint->Size()));

    dots.selector->nowPage = 2;
    dots.selector->maxPage = 3;
    // New page numbers show after a rebuild. Three children afterwards prove that the five old
    // dots are gone.
    dots.Creat();
    Frames(2);
    EXPECT_EQ(dots.Object().ChildCount(), 3);
    EXPECT_EQ(dots.points[1]->sprite, dots.noChoosePoint);
    EXPECT_EQ(dots.points[2]->sprite, dots.choosePoint);
}

} // namespace
