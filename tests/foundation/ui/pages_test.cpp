/*
 * Checks a list maker that copies a button into a grid spread over pages, and a pager that turns
 * those pages by dragging. The maker takes its templates from child objects and uses them up, so a
 * second list cannot be made from the same one. The pager judges a drag by its length and its
 * speed and moves one page at most.
 */
#include "foundation/ui/lists/level_list_maker.h"
#include "foundation/ui/lists/page_select.h"
#include "support/screen_test.h"

using namespace engine;

namespace {

class Pages : public ScreenTest {
public:
    LevelListMaker& Maker() {
        return Show<LevelListMaker>(R"(
            components:
              LevelListMaker: {copyLevel: Level, pagebg: Page, m_levelPosParent: Marks, tileXDistance: 100,
                               tileYDistance: -80, positionOffset: [5, 7]}
            children:
              - {name: Level, rect: {position: [1, 2]}}
              - {name: Page, rect: {}}
              - {name: Marks, rect: {}, children: [{rect: {position: [30, 40]}}]})");
    }

    SelectType1& Pager() {
        return Show<SelectType1>(R"(
            components: {SelectType1: {rectTransfrom: Strip, moveScale: 1, pageDistance: 500, maxPage: 3}}
            children: [{name: Strip, from: UI/Button, rect: {size: 9000}, set: {Button.sound: ""}}])");
    }
};

} // namespace

TEST_F(Pages, ButtonsFillRowsAndPagesAndEachPageGetsOneBackground) {
    LevelListMaker& maker = Maker();
    EXPECT_EQ(maker.MakeList(21).size(), 21u);
    Frames();
    // Five columns put button 6 in column 1 of row 1: 5 + 100 = 105 and 7 - 80 = -73. Ten buttons
    // fill a page and pages are 1280 apart, so button 20 opens page 2 at 2560 + 5.
    EXPECT_THAT(Named<UiRect>("Level_6").Position(), IsAt(105, -73));
    EXPECT_THAT(Named<UiRect>("Level_20").Position(), IsAt(2565, 7));
    EXPECT_THAT(Named<UiRect>("Page_2").Position(), IsAt(2560, 0));
    EXPECT_EQ(maker.Object().Child(0)->name, "Page_2");
    // Buttons, three backgrounds and the marker parent remain; the two templates are gone.
    EXPECT_EQ(maker.Object().ChildCount(), 21 + 3 + 1);
    // Levels count from 1 and pages from 0, so level 10 is the last on page 0.
    EXPECT_EQ(maker.GetLevelPage(10), 0);
    EXPECT_EQ(maker.GetLevelPage(11), 1);

    EXPECT_TRUE(maker.MakeList(5).empty());
    EXPECT_TRUE(TakeError("no button to copy"));
}

TEST_F(Pages, MarkersPlaceAsManyButtonsAsThereAreOfThem) {
    LevelListMaker& maker = Maker();
    maker.FreashPosition_ByHand = true;
    maker.MakeList(2);
    EXPECT_THAT(Named<UiRect>("Level_0").Position(), IsAt(30, 40));
    // There is one marker for two buttons, so the second keeps the position of the template.
    EXPECT_THAT(Named<UiRect>("Level_1").Position(), IsAt(1, 2));
    EXPECT_EQ(FindObject("Marks"), nullptr);
}

TEST_F(Pages, NoRecordsAndNoColumnsAreHarmless) {
    LevelListMaker& maker = Maker();
    // No columns means no buttons to a page, which must not end in a division by zero.
    maker.tileX = 0;
    EXPECT_TRUE(maker.MakeList(0).empty());
    EXPECT_EQ(maker.GetLevelPage(7), 0);
}

TEST_F(Pages, ALongDragOrAFlickTurnsOnePageWithinTheRange) {
    const struct {
        float distance;
        int steps, page;
    } drags[] = {{-100, 10, 0}, {-300, 30, 1}, {-120, 2, 2}, {-120, 2, 2}, {390, 6, 1}, {120, 2, 0}, {390, 30, 0}};

    // A slow drag of 100 is too short, 300 is enough at any speed, and 120 in two steps counts as
    // a flick. The fourth drag stops at the last page and the final one at page 0.
    const SelectType1& pager = Pager();
    for (const auto& [distance, steps, page] : drags) {
        Drag(*this, {400, 240}, {400 + distance, 240}, steps);
        Pass(2);
        EXPECT_EQ(pager.nowPage, page) << distance;
        EXPECT_THAT(pager.rectTransfrom->Position(), IsAt(-500 * page, 0));
    }
}

TEST_F(Pages, APagerWithoutPagesOrDistanceStaysOnPageZero) {
    SelectType1& pager = Pager();
    pager.maxPage = 0;
    Drag(*this, {400, 240}, {0, 240}, 4);
    EXPECT_EQ(pager.nowPage, 0);

    pager.maxPage = 3;
    pager.pageDistance = 0;
    Drag(*this, {400, 240}, {0, 240}, 4);
    EXPECT_EQ(pager.nowPage, 0);
}
