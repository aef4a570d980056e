/*
 * Tests the dots that show which page of a scrolled list is current, and the narrow area that lets
 * only some of them be seen. A page change calls FreshPointIndex on the row, which makes, places
 * and colours the dots. The area then shifts the row and sets the two arrows by what lies beyond
 * its edges. The tests read all this as one short string from Dots together with the row's
 * position.
 */
#include "promotion/lists/promot_scroll_list_page_point_area.h"

#include "support/screen_test.h"

using namespace PromotSystem;

namespace {

/// Ten pages, with a window of six dots 50 apart under them.
class PageDots : public ScreenTest {
public:
    // Both texts end up inside the settings of their component, so a test can swap the template,
    // the layout or the link between area and row. The page select calls FreshPointIndex with
    // false whenever its page changes, which is how the dots follow it.
    void ShowRow(std::string_view rowSettings = "pointPrefab: Dot, spriteChangeState: false",
                 std::string_view areaSettings = "pagePoint: Row") {
        featured = &Show(fmt::format(R"(
            name: Featured
            children:
              - name: View
                rect: {{size: [600, 170]}}
                components:
                  UiImage: {{color: clear}}
                  ScrollView: {{content: Content, horizontal: true, vertical: false, ends: Open, inertia: false}}
                  PromotScrollListPageSelect:
                    pageOffset: -600
                    _maxPage: 10
                    pageChangeEvent: [{{call: ../Dots/Row/PromotScrollListPagePoint.FreshPointIndex, with: false}}]
                children: [{{name: Content, rect: {{anchor: left, pivot: left, size: [6000, 170]}}}}]
              - name: Dots
                rect: {{position: [0, -150], size: [300, 20]}}
                components:
                  PromotScrollListPagePointArea: {{displayCount: 6, minArrowFlag: Before, maxArrowFlag: After, {}}}
                children:
                  - {{name: Before, rect: {{position: [-150, 0], size: 10}}}}
                  - {{name: After, rect: {{position: [150, 0], size: 10}}}}
                  - name: Row
                    rect: {{size: [10, 10]}}
                    components:
                      PromotScrollListPagePoint: {{scrollPageSelect: ../../View, colorChangeState: true,
                                                  colorOn: [1, 0, 0, 1], {}}}
                    children: [{{name: Dot, active: false, rect: {{size: 10}}, components: {{UiImage: {{}}}}}}]
            )",
                                     areaSettings, rowSettings));
        Frames(2);
    }

    PromotScrollListPageSelect& Select() const {
        return *featured->FindChild("View")->Get<PromotScrollListPageSelect>();
    }
    PromotScrollListPagePoint& Row() const {
        return *featured->FindChild("Dots/Row")->Get<PromotScrollListPagePoint>();
    }
    bool Shows(std::string_view arrow) const {
        return featured->FindChild(fmt::format("Dots/{}", arrow))->IsSwitchedOn();
    }
    /// "+" for a dot in view, "-" for a hidden one, "*" for the current page's, "." for one beyond the pages.
    std::string Dots() const {
        std::string shown;
        for (const engine::Ref<engine::UiImage>& dot : Row().pointList)
            shown += !dot->Object().IsSwitchedOn()         ? '.'
                     : !dot->IsEnabled()                   ? '-'
                     : dot->color == engine::colors::white ? '+'
                                                           : '*';
        return shown;
    }
    float RowX() const { return featured->FindChild("Dots/Row")->Get<engine::UiRect>()->Position().x; }

    engine::Ref<engine::SceneObject> featured;
};

} // namespace

TEST_F(PageDots, AreLaidOutByTheirAlignment) {
    // The area gets no pagePoint, so it cannot shift the row and the positions are those of the
    // alignment alone.
    ShowRow("pointPrefab: Dot, spriteChangeState: false, positionAlignment: LowerRight, pointOffset: [50, 20]",
            "pagePoint: none");
    PromotScrollListPagePoint& row = Row();
    // Five dots span four steps, 200 by 80. Centred, the first is at half of that on the negative
    // side, (-100, -40). UpperLeft puts the topmost dot at y 0, so the first lies 80 below, and
    // LowerRight puts the last one at x 0. A single dot spans nothing and stays at the origin.
    const std::tuple<engine::Alignment, int, engine::Vec2> cases[] = {
        {engine::Alignment::MiddleCenter, 5, {-100, -40}},
        {engine::Alignment::UpperLeft, 5, {0, -80}},
        {engine::Alignment::LowerRight, 5, {-200, 0}},
        {engine::Alignment::MiddleRight, 1, {0, 0}},
    };
    for (const auto& [alignment, pages, first] : cases) {
        row.positionAlignment = alignment;
        Select().maxPage(pages);
        // Called directly, so that the new alignment and page count are applied without waiting
        // for a frame.
        row.FreshPointIndex(true);
        EXPECT_EQ(row.pointInitPosition, first) << engine::ToText(alignment);
        EXPECT_EQ(row.pointList[pages - 1]->Object().Get<engine::UiRect>()->Position(),
                  first + row.pointOffset * static_cast<float>(pages - 1));
    }
    // The page count went down to 5 and 1 in between, yet the ten dots made at the start are kept
    // and only switched off.
    EXPECT_EQ(row.pointList.size(), 10u) << "dots are never destroyed";
}

TEST_F(PageDots, AWindowOfSixSlidesTheRowToKeepTheCurrentDotInView) {
    ShowRow();
    // Ten dots 50 apart and centred run from -225 to 225, while six in view run from -125 to 125.
    // A shift of 100 brings the first dot to the left edge.
    EXPECT_EQ(RowX(), 100);
    EXPECT_EQ(Dots(), "*+++++----");
    EXPECT_FALSE(Shows("Before"));
    EXPECT_TRUE(Shows("After"));

    Select().SetAndClampNowPageIndex(6);
    Frames(1);
    // Dot 6 is at 75 in the row and needs 50 to reach the right edge at 125. The row moves no
    // further than that, so dots 1 to 6 are in view.
    EXPECT_EQ(RowX(), 50);
    EXPECT_EQ(Dots(), "-+++++*---");
    EXPECT_TRUE(Shows("Before"));
    EXPECT_TRUE(Shows("After"));

    Select().SetAndClampNowPageIndex(9);
    Frames(1);
    // The last dot is at 225 and needs -100 to reach 125. No page follows, so the arrow after it
    // goes off.
    EXPECT_EQ(RowX(), -100);
    EXPECT_EQ(Dots(), "----+++++*");
    EXPECT_FALSE(Shows("After"));
}

TEST_F(PageDots, FewerPagesThanTheWindowLeaveTheRowAlone) {
    ShowRow();
    Select().maxPage(3);
    Frames(1);
    // Seven dots are switched off, not merely hidden, because they have no page now.
    EXPECT_EQ(Dots(), "*++.......");
    EXPECT_FALSE(Shows("After"));
}

TEST_F(PageDots, ADestroyedDotIsReplaced) {
    ShowRow();
    // Leaves a dead reference in the middle of the list, which the refresh has to replace before
    // it can use it.
    Row().pointList[4]->Object().DestroyNow();
    Row().FreshPointIndex();
    EXPECT_EQ(Row().pointList.size(), 10u);
    EXPECT_TRUE(Row().pointList.back()->Object().IsActive());
}

TEST_F(PageDots, WithoutATemplateTheRowSaysSoOnceAndMakesNone) {
    ShowRow("pointPrefab: none, spriteChangeState: false");
    Select().maxPage(4);
    Row().FreshPointIndex();
    // The row was refreshed several times by now, but the message must not be repeated at each
    // refresh.
    EXPECT_EQ(Logged("Row->  pointPrefab is missing "), 1);
    EXPECT_TRUE(TakeError("pointPrefab is missing"));
    EXPECT_TRUE(Row().pointList.empty());
}

TEST_F(PageDots, TheTemplateMadeForPicturesLivesUnderTheRow) {
    // With spriteChangeState left at its default the row makes its own template. As a child of the
    // row it goes away with it, and being switched off it is not seen as a dot.
    ShowRow("pointPrefab: none");
    const engine::UiImage& prefab = *Row().pointPrefab;
    EXPECT_EQ(prefab.Object().Parent(), &Row().Object());
    EXPECT_FALSE(prefab.Object().IsSwitchedOn());
    EXPECT_EQ(Row().pointList.size(), 10u);
}

TEST_F(PageDots, AStepThatIsNotPositiveLeavesTheRowAsItIs) {
    ShowRow("pointPrefab: Dot, spriteChangeState: false, pointOffset: [-50, 0]");
    // With a negative step the number of dots in view cannot be worked out, so the area reports it
    // once over the frames and leaves the row at 0.
    EXPECT_EQ(Logged("Dots->  point offset must be positive "), 1);
    EXPECT_TRUE(TakeError("point offset must be positive"));
    EXPECT_EQ(RowX(), 0);
}
