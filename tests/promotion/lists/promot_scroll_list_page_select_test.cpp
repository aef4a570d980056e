/*
 * Tests the part that turns a freely scrolled row into pages: it picks a page from a drag, a step
 * or a record count, and moves the content until it lies exactly on it. ShowPages builds a view
 * whose pages are as wide as itself, and the tests then act through simulated pointer moves or
 * direct calls. The page changes at once, while the content follows over the next frames, so
 * nowPage is read immediately and ContentX after some time. PageCounter shows how often the change
 * event is raised.
 */
#include "promotion/lists/promot_scroll_list_page_select.h"

#include "engine/input/input.h"
#include "support/screen_test.h"

using namespace PromotSystem;
using engine::Vec2;

namespace {

// Stands in as the listener of pageChangeEvent. Its method is described by name so that the
// settings text can bind to it.
class PageCounter : public engine::Component {
public:
    int raised = 0;
    void Count() { ++raised; }

    DESCRIBE(PageCounter, Component, raised, Count)
};

/// A row of pages 600 wide in a view of the same width.
class Paging : public ScreenTest {
public:
    // The start value places the content before the component first runs, so it also decides the
    // offset from which pages are measured. The view is built without inertia or elastic ends,
    // since either would move the content against the snapping.
    PromotScrollListPageSelect& ShowPages(std::string_view settings = "pageOffset: -600", Vec2 start = {0, 0}) {
        pages = &Show<PromotScrollListPageSelect>(fmt::format(R"(
            name: Pages
            rect: {{size: [600, 170]}}
            components:
              UiImage: {{color: clear}}
              ScrollView: {{content: Content, horizontal: true, vertical: false, ends: Open, inertia: false}}
              PageCounter: {{}}
              PromotScrollListPageSelect: {{_maxPage: 4, pageChangeEvent: [PageCounter.Count], {}}}
            children:
              - name: Content
                rect: {{anchor: left, pivot: left, size: [2400, 170], position: [{}, {}]}}
            )",
                                                              settings, start.x, start.y));
        return *pages;
    }

    float ContentX() const { return pages->Object().FindChild("Content")->Get<engine::UiRect>()->Position().x; }
    int Raised() const { return pages->Object().Get<PageCounter>()->raised; }

    engine::Ref<PromotScrollListPageSelect> pages;
};

} // namespace

TEST_F(Paging, ASlowDragPastHalfAPageTurnsItAndTheContentSnapsOntoIt) {
    PromotScrollListPageSelect& select = ShowPages();
    Frames(1);
    engine::Input::PressPointer(engine::Input::mouse, {500, 240});
    Frames(1);
    // Moves 320 in 60 small steps, a little over half of the 600 page. The slow pace makes the
    // distance decide and not the speed.
    for (int step = 1; step <= 60; ++step) {
        engine::Input::MovePointer(engine::Input::mouse, {500 - 320.0f * step / 60, 240});
        Frames(1);
    }
    EXPECT_TRUE(select.dragging);
    EXPECT_EQ(select.nowPage(), 1) << "past half a page while the finger is still down";
    EXPECT_TRUE(select.inSnapingPosition()) << "the content is not at rest under the finger";
    // Lets go where the last move ended, at 500 - 320 = 180, so the release adds no movement.
    engine::Input::ReleasePointer(engine::Input::mouse, {180, 240});
    Frames(1);
    EXPECT_EQ(select.nowPage(), 1);
    Pass(2);
    EXPECT_EQ(ContentX(), -600);
    EXPECT_FALSE(select.inSnapingPosition());
}

TEST_F(Paging, AQuickShortDragTurnsOnePageTheWayThePagesRun) {
    // The same drag to the left goes onward from page 2 to 3 when pages run left, and back to 1
    // when they run right.
    for (const auto& [offset, page] : {std::pair{-600, 3}, {600, 1}}) {
        PromotScrollListPageSelect& select = ShowPages(fmt::format("pageOffset: {}", offset));
        Frames(1);
        select.SetAndClampNowPageIndex(2, true);
        // Only 40 of 600, far too little to turn a page by distance, but done in 6 steps and so
        // fast enough to count as a flick.
        Drag(*this, {500, 240}, {460, 240}, 6);
        EXPECT_EQ(select.nowPage(), page) << offset;
        Pass(2);
        EXPECT_EQ(ContentX(), offset * page);
        pages->Object().DestroyNow();
    }
}

TEST_F(Paging, HalvesOfAPageRoundToTheEvenOne) {
    PromotScrollListPageSelect& select = ShowPages("pageOffset: 600");
    // 300 / 600 is 0.5 and goes to 0, 900 / 600 is 1.5 and goes to 2, and -0.5 goes to 0. Just
    // past the half, 301 gives 1.
    for (const auto& [moved, page] : {std::pair{300.0f, 0}, {900.0f, 2}, {-300.0f, 0}, {301.0f, 1}})
        EXPECT_EQ(select.GetPageOffset(moved), page) << moved;
}

TEST_F(Paging, AFixedGlideMovesOnePageASecondAndLandsOnIt) {
    PromotScrollListPageSelect& select = ShowPages("pageOffset: 600, forceLinerMoveTime: 0.5");
    Frames(1);
    select.PageStep(1);
    // Half of the 0.5 seconds, and since the glide is linear, half of the 600. The next 0.3
    // overshoots the time but must not overshoot the page.
    Pass(0.25);
    EXPECT_NEAR(ContentX(), 300, 0.01);
    Pass(0.3);
    EXPECT_EQ(ContentX(), 600);
}

TEST_F(Paging, SmoothingEndsExactlyOnEveryPageFromAnyStart) {
    // Uneven starts and an offset with a fraction make rounding errors likely. A smoothing that
    // only drew near its target would stay in the snapping state for ever.
    for (const float start : {0.3f, 123.456f, -77.77f, 1e-3f, 4567.891f}) {
        for (const int page : {1, 2, 3}) {
            PromotScrollListPageSelect& select = ShowPages("pageOffset: -600.17", {start, 0});
            Frames(1);
            select.SetAndClampNowPageIndex(page);
            Pass(2);
            EXPECT_FALSE(select.inSnapingPosition()) << start << " to page " << page;
            // Compared without tolerance, against the same sum that gives the page its resting
            // place.
            EXPECT_EQ(ContentX(), select.initOffset + select.NowPageValue());
            pages->Object().DestroyNow();
        }
    }
}

TEST_F(Paging, PageCountsComeFromRecordsAndClampThePage) {
    PromotScrollListPageSelect& select = ShowPages();
    Frames(1);
    // Counts are rounded up, so 7 records at 3 a page need 3 pages. No records still leave one
    // page, and a page size of 0 gives one page without dividing by it.
    for (const auto& [records, perPage, count] : {std::tuple{7, 3, 3}, {0, 3, 1}, {1, 3, 1}, {12, 4, 3}, {5, 0, 1}}) {
        select.SetMaxPage(records, perPage);
        EXPECT_EQ(select.maxPage(), count) << records << " records, " << perPage << " a page";
    }
    select.SetMaxPage(12, 4);
    select.SetAndClampNowPageIndex(2);
    const int raised = Raised();
    // Page 2 no longer exists when a single page is left, so the page falls to 0 and listeners
    // hear of it once.
    select.SetMaxPage(1);
    EXPECT_EQ(select.nowPage(), 0);
    EXPECT_EQ(Raised(), raised + 1);
}

TEST_F(Paging, StepsOfAnySizeAreClampedToThePages) {
    PromotScrollListPageSelect& select = ShowPages();
    Frames(1);
    select.SetAndClampNowPageIndex(3);
    // Adding the largest int to page 3 would overflow, so the step has to be limited before or
    // while it is added.
    select.PageStep(std::numeric_limits<int>::max());
    EXPECT_EQ(select.nowPage(), 3);
    select.PageStep(std::numeric_limits<int>::min());
    EXPECT_EQ(select.nowPage(), 0);
    const int raised = Raised();
    select.SetAndClampNowPageIndex(0);
    EXPECT_EQ(Raised(), raised + 1) << "raised also when the page stays";

    // A view without a list keeps the page count that its content gives, even one below a single page.
    select._maxPage = 0;
    select.PageStep(1);
    EXPECT_EQ(select.nowPage(), 0);
}

TEST_F(Paging, InertiaAndElasticEndsAreTurnedOffWithAnError) {
    PromotScrollListPageSelect& select = ShowPages();
    engine::ScrollView& view = *select.Object().Get<engine::ScrollView>();
    // The view is changed while the object is off, so that switching it on again makes the
    // component check the settings anew.
    select.Object().SetActive(false);
    view.inertia = true;
    view.ends = engine::ScrollView::Ends::Elastic;
    select.Object().SetActive(true);
    Frames(1);
    EXPECT_TRUE(TakeError("Pages->  ScrollRect.inertia should be false "));
    EXPECT_TRUE(TakeError("Pages->  ScrollRect.movementType can't be Elastic "));
    EXPECT_FALSE(view.inertia);
    EXPECT_EQ(view.ends, engine::ScrollView::Ends::Open);
}

TEST_F(Paging, APageDistanceOfNothingNeverTurnsAPage) {
    PromotScrollListPageSelect& select = ShowPages("pageOffset: 0");
    Frames(1);
    EXPECT_TRUE(TakeError("Pages->  pageOffset can't be 0 "));
    // A drag of 400 would turn a page of any usual width here. With a distance of 0 there is
    // nothing to divide by, so the page and the content stay.
    Drag(*this, {500, 240}, {100, 240}, 30);
    EXPECT_EQ(select.nowPage(), 0);
    Pass(2);
    EXPECT_EQ(ContentX(), 0);
}

TEST_F(Paging, WithoutAViewItStaysIdle) {
    PromotScrollListPageSelect& select = Show<PromotScrollListPageSelect>("{name: Lonely, components: "
                                                                          "{PromotScrollListPageSelect: {}}}");
    Frames(3);
    // Three frames have passed, so the missing view is reported once and not in each of them.
    EXPECT_EQ(Logged("Lonely->  ScrollRect is missing "), 1);
    EXPECT_TRUE(TakeError("ScrollRect is missing"));
    EXPECT_EQ(select.Getter(), 0);
}
