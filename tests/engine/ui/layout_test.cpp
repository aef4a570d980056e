/*
 * Builds small canvas trees from YAML and compares the sizes, bounds and positions that the layout
 * code gives them with numbers worked out by hand. Bounds() and poses are in screen pixels, while
 * Size() and Position() are in canvas units and relative to the anchor. Where a change is picked
 * up by the layout pass, frames run before the check; the tests of direct position writes and of
 * reparenting check at once.
 */
#include "engine/render/texture.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/layout/picture_fit.h"
#include "support/screen_test.h"

using namespace engine;

using Layout = ScreenTest;

TEST_F(Layout, AnchorsPlaceAndSizeARectangle) {
    // The screen is 800 by 480 with y pointing up. With no pivot given, the rectangle hangs by the
    // point its anchor names: top-left at [10, -10] spans x 10 to 110 and y 430 to 470. Margins
    // read left, top, right, bottom, so [1, 2, 3, 4] leaves x 1 to 797 and y 4 to 478.
    const struct {
        const char* rect;
        Rect bounds;
    } cases[] = {
        {"{size: [100, 40], position: [0, -40]}", {{350, 180}, {450, 220}}},
        {"{anchor: top-left, position: [10, -10], size: [100, 40]}", {{10, 430}, {110, 470}}},
        {"{anchor: top-left, pivot: center, size: [100, 40]}", {{-50, 460}, {50, 500}}},
        {"{anchor: stretch, margins: [1, 2, 3, 4]}", {{1, 4}, {797, 478}}},
        {"{anchor: stretch-bottom, margins: 10, size: 50}", {{10, 0}, {790, 50}}},
    };
    for (const auto& [rect, bounds] : cases)
        EXPECT_EQ(Show<UiRect>(fmt::format("rect: {}", rect)).Bounds(), bounds) << rect;
}

TEST_F(Layout, TheReferenceSizeFitsEveryScreenAndCornersFollow) {
    const UiRect& corner = Show<UiRect>("rect: {anchor: top-right, size: 10}");
    // The scale is the smaller of the two ratios to 800 by 480. For 1024 by 768 that is 1.28 (not
    // 1.6), so the canvas is 800 by 600 units; for 2560 by 1080 it is 2.25, which gives 1137.8 by
    // 480.
    for (auto [screen, units] : {std::pair<Vec2, Vec2>{{1024, 768}, {800, 600}}, {{2560, 1080}, {1137.8f, 480}}}) {
        Input::SetScreenSize(screen);
        Frames();
        EXPECT_THAT(canvas->Get<UiRect>()->Size(), IsAt(units.x, units.y));
        EXPECT_THAT(corner.Bounds().max, IsAt(screen.x, screen.y));
    }
}

TEST_F(Layout, PositionsAgreeStraightAfterAWriteUnderATurnedAndScaledParent) {
    Show("{rect: {size: 100}, angles: [0, 0, 90], scale: 2, children: [{name: Dot, rect: {anchor: right}}]}");
    UiRect& dot = Named<UiRect>("Dot");

    dot.SetPosition({10, 0});
    // The right anchor lies 50 from the parent's middle, so 10 beyond it is 60 locally. Doubled
    // and turned by 90 degrees, that becomes 120 pixels straight up from (400, 240).
    EXPECT_THAT(dot.Pose().LocalPosition(), IsAt(60, 0));
    EXPECT_THAT(dot.Pose().Position(), IsAt(400, 360));

    dot.Pose().SetPosition({380, 240, 0});
    // The way back: 20 pixels to the left, turned back and halved, is (0, 10) locally, and the
    // anchor at 50 makes it (-50, 10).
    EXPECT_THAT(dot.Position(), IsAt(-50, 10));
}

TEST_F(Layout, ReparentingKeepsTheWorldOrTheAnchoredPlacement) {
    SceneObject& box = Show("rect: {size: 100}");
    UiRect& stays = Show<UiRect>("rect: {anchor: stretch, margins: 20}");
    UiRect& follows = Show<UiRect>("rect: {anchor: stretch, margins: 20}");
    const Rect before = stays.Bounds();

    stays.Object().SetParent(&box, Keep::World);
    follows.Object().SetParent(&box, Keep::Local);
    EXPECT_EQ(stays.Bounds(), before);
    // The box spans x 350 to 450 and y 190 to 290; the kept margins of 20 now count from its
    // edges.
    EXPECT_EQ(follows.Bounds(), (Rect{{370, 210}, {430, 270}}));
}

TEST_F(Layout, ARowClosesUpAroundHiddenAndIgnoredChildren) {
    const UiRect& row = Show<UiRect>(R"(
        components: {UiRect: {size: 50}, RowLayout: {spacing: 10, padding: 5, fitWidth: true}}
        children:
          - {name: A, rect: {size: 20}}
          - {name: B, rect: {size: 30}}
          - {rect: {size: 99}, components: {LayoutItem: {ignored: true}}}
          - {name: C, rect: {size: 20}, components: {LayoutItem: {minSize: 40}}})");
    // Padding 2 * 5, widths 20 + 30 + 40 and two gaps of 10 make 120; C counts with its minSize of
    // 40. Without B, a width and a gap go: 10 + 60 + 10 = 80.
    EXPECT_EQ(row.Size().x, 120);

    FindObject("B")->SetActive(false);
    Frames();
    EXPECT_EQ(row.Size().x, 80);
    EXPECT_THAT(Named<UiRect>("A").Position(), IsAt(-25, 0));
    EXPECT_THAT(Named<UiRect>("C").Position(), IsAt(15, 0));
}

TEST_F(Layout, AGridTakesAsManyColumnsAsFit) {
    Show(R"(
        components: {UiRect: {size: [110, 200]}, GridLayout: {cellSize: 50, spacing: 10, align: top-left}}
        children: [{rect: {}}, {name: Second, rect: {}}, {name: Third, rect: {}}])");
    // Two columns need 50 + 10 + 50 = 110, exactly the width, so the third cell wraps to the next
    // row, 60 lower.
    EXPECT_THAT(Named<UiRect>("Second").Position(), IsAt(30, 75));
    EXPECT_THAT(Named<UiRect>("Third").Position(), IsAt(-30, 15));
}

TEST_F(Layout, APictureFitTakesTheCanvasHeightAndFramesThePictureInItsOwnShape) {
    auto& fit = Show<PictureFit>(R"(
        rect: {size: [560, 315]}
        components: {UiImage: {keepAspect: true}, PictureFit: {frame: Frame, frameMargin: 10}}
        children: [{name: Frame, rect: {size: 1}}])");
    auto& image = *fit.Get<UiImage>();
    const UiRect& rect = *fit.Get<UiRect>();
    const struct {
        Vec2 screen;
        Pixels picture;
        Vec2 height;
        Vec2 frame;
    } cases[] = {
        {{800, 480}, {0, 0}, {560, 316.8f}, {580, 336.8f}},    // no picture: the whole rectangle
        {{800, 480}, {1920, 1080}, {560, 316.8f}, {580, 335}}, // wide
        {{720, 1280}, {1080, 1920}, {560, 560}, {335, 580}},   // tall, on a tall screen
        {{1024, 768}, {1024, 768}, {560, 396}, {548, 416}},    // as high as two thirds of the canvas
    };
    // The height is 0.66 of the canvas height, but no more than the width of 560: the tall screen
    // has a canvas about 1422 high, and 939 would be too much. The frame is the fitted picture
    // plus 10 on each side: 1024 by 768 in 560 by 396 becomes 528 by 396, framed by 548 by 416.
    for (const auto& row : cases) {
        Input::SetScreenSize(row.screen);
        image.sprite = row.picture.x ? Texture::Blank(row.picture) : nullptr;
        Frames();
        EXPECT_THAT(rect.Size(), IsAt(row.height.x, row.height.y)) << row.screen.x;
        EXPECT_THAT(fit.frame->Size(), IsAt(row.frame.x, row.frame.y)) << row.screen.x;
    }
}
