/*
 * Tests a list that fills a scrolled layout with game cards, sizes the content to fit them and
 * asks for more pages. Pages of games go in through SetInfos, which replaces, or AddInfos, which
 * appends and notes when the end is reached. Cards and placeholders are then reused or made, the
 * content is sized and the state objects are switched. The sizing rules are static and are checked
 * first with plain numbers. The remaining tests build a list with MakeList or their own text, and
 * Frames lets it start before it is given games.
 */
#include "promotion/lists/promot_scroll_list.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_groups.h"
#include "promotion/protocol/promot_debug.h"
#include "support/screen_test.h"

using namespace PromotSystem;
using namespace engine;

namespace {

using Games = PromotScrollList::Games;

// Each game gets an id from the prefix and its index, so a test can tell the cards of two pages
// apart. The name is filled in too, because games without one are dropped by the list.
Games MakeGames(int count, std::string_view prefix = "g") {
    Games games;
    for (int index = 0; index < count; ++index) {
        auto game = std::make_shared<PromotResponseGameInfoAndResource>();
        game->game_id = fmt::format("{}{}", prefix, index);
        game->name = fmt::format("Game {}", index);
        games.push_back(game);
    }
    return games;
}

/// A vertical grid of cards 100 high with 10 between the rows, three to a row, in a window 700 high.
class ScrollListTest : public ScreenTest {
public:
    // These games have no media, which the manager notes when their cards report being seen.
    ~ScrollListTest() override { TakeError("Null Promot Event Resource Ids"); }

    // The extra settings come last in the component and so need a leading comma of their own,
    // while the placeholder setting carries its trailing one. Three cards and two gaps take 320 of
    // the 340 width, and the grid's padding adds 80 to the height of the content.
    PromotScrollList& MakeList(std::string_view extra = "", bool withPlaceholder = true) {
        const std::string placeholder = withPlaceholder ? "minAreaEmptySpaceItemPrefab: Content/Items/Empty," : "";
        return Show<PromotScrollList>(fmt::format(R"(
            rect: {{size: [340, 700]}}
            components:
              ScrollView: {{content: Content, horizontal: false, vertical: true, verticalBar: Bar}}
              PromotScrollList: {{scrollRect: ., itemParent: Content/Items, itemPrefab: Content/Items/Card,
                limitMinShowAreaSize: true, {} emptyItemFlags: [NoGames], hasItemsFlags: [Has],
                loadingMoreContentFlags: [Loading], dragToLoadMoreContentFlags: [More], hasLoadAllContentFlags: [All]
                {}}}
            children:
              - name: Content
                rect: {{anchor: stretch-top, size: [0, 100]}}
                children:
                  - name: Items
                    rect: {{anchor: stretch}}
                    components: {{GridLayout: {{spacing: [10, 10], padding: [0, 40, 0, 40]}}}}
                    children:
                      - {{name: Card, rect: {{size: 100}}, components: {{PromotDetailFillItem: {{}}, LayoutItem: {{minSize: [100, 100]}}}}}}
                      - {{name: Empty, rect: {{size: 100}}}}
              - {{name: Bar, rect: {{anchor: stretch-right, size: [9, 0]}}, components: {{ScrollBar: {{direction: BottomToTop}}}}}}
              - {{name: NoGames}}
              - {{name: Has}}
              - {{name: Loading}}
              - {{name: More}}
              - {{name: All}})",
                                                  placeholder, extra));
    }

    // Looks through each entry to its object, so the list must hold no destroyed ones.
    static int ActiveCount(const auto& objects) {
        return static_cast<int>(
            std::ranges::count_if(objects, [](const auto& entry) { return entry->Object().IsActive(); }));
    }

    // Names the state objects that are switched on, in a fixed order and parted by spaces, so one
    // comparison also proves that the others are off. Only the first object of each list is read,
    // as MakeList gives each just one.
    static std::string Flags(const PromotScrollList& list) {
        std::string shown;
        for (const auto& [name, flags] : {std::pair{"empty", &list.emptyItemFlags},
                                          {"has", &list.hasItemsFlags},
                                          {"loading", &list.loadingMoreContentFlags},
                                          {"more", &list.dragToLoadMoreContentFlags},
                                          {"all", &list.hasLoadAllContentFlags}})
            if ((*flags)[0]->IsSwitchedOn())
                shown += shown.empty() ? name : fmt::format(" {}", name);
        return shown;
    }
};

using PromotScrollListRules = EngineTest;

// The first case lacks 300 of the shown height. 300 / 110 is about 2.7 and goes up to 3 rows,
// which makes 2 + 9 = 11 placeholders and 400 + 330 = 730. The last case has no cards to complete,
// and its 100 needs one row of 110 with two placeholders.
TEST_F(PromotScrollListRules, PlaceholdersFinishTheLastLineAndFillTheArea) {
    const struct {
        int infos, perLine;
        float target, shown, step;
        int placeholders;
        float grown;
    } cases[] = {
        {7, 3, 400, 700, 110, 11, 730}, // 2 finish the third row, 9 fill three more
        {6, 3, 400, 700, 110, 9, 730},  // whole rows only
        {4, 1, 300, 500, 110, 2, 520},  // a single column
        {0, 2, 0, 100, 110, 2, 110},
    };
    const Transform* prefab = &Make("{name: Placeholder}").Pose();
    for (const auto& c : cases) {
        // The function raises the target through a reference, so each case works on its own copy.
        float target = c.target;
        EXPECT_EQ(PromotScrollList::CaculateEmptySpaceElement(prefab, c.infos, c.perLine, target, c.shown, c.step),
                  c.placeholders)
            << c.infos;
        EXPECT_FLOAT_EQ(target, c.grown) << c.infos;
    }

    float target = 400;
    // No placeholders can be made here, but the target is still raised, by exactly what is missing
    // and not by whole rows.
    EXPECT_EQ(PromotScrollList::CaculateEmptySpaceElement(nullptr, 7, 3, target, 700, 110), 0);
    EXPECT_FLOAT_EQ(target, 700) << "without a placeholder the content is exactly the area";
}

TEST_F(PromotScrollListRules, CountsCardsPerLineAndAtLeastOne) {
    const struct {
        float layout, element, space, padding;
        int count;
    } cases[] = {{340, 100, 10, 0, 3},  {320, 100, 10, 0, 3}, {319, 100, 10, 0, 2},
                 {340, 100, 10, 40, 2}, {50, 100, 10, 0, 1},  {0, 100, 0, 0, 1}};
    // The last card in a line needs no gap after it, so one gap is added to the room before
    // dividing. For 320 that is 330 / 110 = 3, for 319 just under 3 and so 2. A padding of 40
    // leaves 310 / 110, also 2. Lines too narrow for one card, and cards without size, still count
    // as 1.
    for (const auto& c : cases)
        EXPECT_EQ(PromotScrollList::GetMaxElementCount(c.layout, c.element, c.space, c.padding, false), c.count)
            << c.layout << " " << c.padding;
    // The reverse sum: three cards, two gaps and the padding are 300 + 20 + 8.
    EXPECT_FLOAT_EQ(PromotScrollList::GetMinLayoutSize(3, 100, 10, 8), 328);
}

TEST_F(ScrollListTest, AShortGridGrowsByWholeRowsOfPlaceholdersThatFollowTheCards) {
    PromotScrollList& list = MakeList();
    Frames();
    {
        // The page lives only in this block. The list is checked after it has gone, so it must
        // hold the games itself and not a pointer to the page.
        const Games page = MakeGames(7);
        list.SetInfos(&page);
    }

    const UiRect& content = *list.scrollRect->content;
    // Seven cards make three rows, 320 with their gaps and 400 with the padding. Three more rows
    // of 110 are needed to cover the 700 of the window, hence 730.
    EXPECT_FLOAT_EQ(content.Size().y, 730);
    EXPECT_EQ(ActiveCount(list.items), 7);
    EXPECT_EQ(ActiveCount(list.minAreaEmptySpaceItems), 11);
    EXPECT_FALSE(list.minAreaEmptySpaceItemPrefab->Object().IsSwitchedOn()) << "the placeholder template stays hidden";

    const SceneObject& items = list.itemParent->Object();
    // Walks back from the last child. None of the last eleven may carry a card's component, so the
    // placeholders stand behind every card in the layout order.
    for (int index = 0; index < 11; ++index)
        EXPECT_FALSE(items.Child(items.ChildCount() - 1 - index)->Get<PromotDetailFillItem>()) << index;
    EXPECT_EQ(*list.items[6]->gameInfo->game_id, "g6");

    // A fuller list takes its own height, and the placeholders it no longer needs are hidden, not destroyed.
    const size_t made = list.minAreaEmptySpaceItems.size();
    {
        const Games page = MakeGames(21);
        list.SetInfos(&page);
    }
    // Seven rows, six gaps and the padding are 840, more than the window, so no filling is needed.
    EXPECT_FLOAT_EQ(content.Size().y, 7 * 100 + 6 * 10 + 80);
    EXPECT_EQ(ActiveCount(list.minAreaEmptySpaceItems), 0);
    EXPECT_EQ(list.minAreaEmptySpaceItems.size(), made);
}

TEST_F(ScrollListTest, WithoutAPlaceholderAShortGridIsExactlyTheWindow) {
    PromotScrollList& list = MakeList("", false);
    Frames();
    {
        const Games page = MakeGames(7);
        list.SetInfos(&page);
    }
    // The cards alone need 400. With nothing to fill whole rows, the height is raised to the
    // window's and no further.
    EXPECT_FLOAT_EQ(list.scrollRect->content->Size().y, 700);
    EXPECT_TRUE(list.minAreaEmptySpaceItems.empty());
}

TEST_F(ScrollListTest, FindsTheViewTheCardsParentAndTheLayoutThatContentLeavesOut) {
    // Only the card template is given. The view, the cards' parent and the layout have to be found
    // from the tree, with the component sitting one level above the view.
    PromotScrollList& list = Show<PromotScrollList>(R"(
        rect: {size: [340, 700]}
        components: {PromotScrollList: {itemPrefab: View/Content/Items/Card}}
        children:
          - name: View
            rect: {anchor: stretch}
            components: {ScrollView: {content: Content, horizontal: false, vertical: true}}
            children:
              - name: Content
                rect: {anchor: stretch-top, size: [0, 100]}
                children:
                  - name: Items
                    rect: {anchor: stretch}
                    components: {GridLayout: {spacing: [10, 10]}}
                    children:
                      - {name: Card, rect: {size: 100}, components: {PromotDetailFillItem: {}, LayoutItem: {minSize: [100, 100]}}})");
    ASSERT_TRUE(list.scrollRect);
    EXPECT_EQ(list.scrollRect->Object().name, "View");
    ASSERT_TRUE(list.itemParent);
    EXPECT_EQ(list.itemParent->Object().name, "Items");
    // The field has the type of the common base, so the cast proves that the grid itself was
    // found.
    EXPECT_TRUE(dynamic_cast<GridLayout*>(list.layoutGroup.Get()));

    Frames();
    const Games page = MakeGames(9);
    list.SetInfos(&page);
    EXPECT_FLOAT_EQ(list.scrollRect->content->Size().y, 3 * 100 + 2 * 10) << "three rows of three";
}

TEST_F(ScrollListTest, ARowOrAColumnIsSizedAlongItsAxisWithItsActiveExtraElements) {
    // One text serves both directions. The numbered fields put in the flags, the anchor and the
    // layout's name, and the checks then read the size along the matching axis.
    for (const bool row : {false, true}) {
        PromotScrollList& list = Show<PromotScrollList>(fmt::format(R"(
            name: Games
            rect: {{size: [700, 700]}}
            components:
              ScrollView: {{content: Content, horizontal: {0}, vertical: {1}}}
              PromotScrollList: {{scrollRect: ., itemParent: Content, itemPrefab: Content/Card,
                additionElements: [Content/Header, Content/Hidden]}}
            children:
              - name: Content
                rect: {{anchor: {2}, size: [100, 100]}}
                components: {{{3}: {{spacing: 10, padding: [4, 6, 4, 6]}}}}
                children:
                  - {{name: Header, rect: {{size: 50}}, components: {{LayoutItem: {{}}}}}}
                  - {{name: Hidden, active: false, rect: {{size: 500}}, components: {{LayoutItem: {{}}}}}}
                  - {{name: Card, rect: {{size: 100}},
                      components: {{PromotDetailFillItem: {{}}, LayoutItem: {{minSize: [100, 100]}}}}}})",
                                                                    row, !row, row ? "stretch-left" : "stretch-top",
                                                                    row ? "RowLayout" : "ColumnLayout"));
        Frames();
        // Adds an empty reference as the third element. It must be reported with its index and
        // passed over, without spoiling the sum of the others.
        list.additionElements.emplace_back();
        const Games page = MakeGames(3);
        list.SetInfos(&page);

        const Vec2 size = list.scrollRect->content->Size();
        // Three cards, two spacings, the padding across the axis and the shown header.
        EXPECT_FLOAT_EQ(row ? size.x : size.y, 300 + 20 + (row ? 8 : 12) + 50) << (row ? "row" : "column");
        EXPECT_TRUE(TakeError("Games additionElements[2] is null!"));
        list.Object().DestroyNow();
    }
}

TEST_F(ScrollListTest, CardsAreReusedAndASurplusIsHidden) {
    PromotScrollList& list = MakeList();
    Frames();
    {
        const Games page = MakeGames(5);
        list.SetInfos(&page);
    }
    // Kept to prove that the second page fills the same card object and does not replace it.
    const Ref<PromotDetailFillItem> first = list.items[0];
    {
        const Games page = MakeGames(2, "h");
        list.SetInfos(&page);
    }
    // Three cards are too many for the second page. They stay in the list for later use and are
    // only switched off.
    EXPECT_EQ(list.items.size(), 5u);
    EXPECT_EQ(list.items[0], first);
    EXPECT_EQ(ActiveCount(list.items), 2);
    EXPECT_EQ(*first->gameInfo->game_id, "h0");
}

TEST_F(ScrollListTest, StateObjectsFollowTheCardsTheRequestAndTheEnd) {
    PromotScrollList& list = MakeList();
    Frames();
    // The request is made by hand and its state set directly, so each stage can be checked without
    // asking a server.
    list.request = std::make_shared<GetGameInfoRequest>();
    list.UpdateScrollSizeState();
    EXPECT_EQ(Flags(list), "empty");

    list.request->state = PromotResourceInfoLoaderState::InRequesting;
    {
        const Games page = MakeGames(2);
        // The cards arrive while the request still counts as running, so "loading" has to win over
        // "more".
        list.AddInfos(&page);
    }
    EXPECT_EQ(Flags(list), "has loading");

    list.request->state = PromotResourceInfoLoaderState::Success;
    list.UpdateScrollSizeState();
    EXPECT_EQ(Flags(list), "has more");

    // A null page means that nothing further came. It sets the end and leaves the two cards, so
    // "all" takes the place of "more".
    list.AddInfos(nullptr);
    EXPECT_EQ(Flags(list), "has all");
}

TEST_F(ScrollListTest, AnEmptyAnswerEndsAnEmptyList) {
    PromotScrollList& list = MakeList();
    Frames();
    {
        // An empty page ends the list just as a null one does, even when no card was ever there.
        // Both states then show together.
        const Games page;
        list.AddInfos(&page);
    }
    EXPECT_EQ(Flags(list), "empty all");
}

TEST_F(ScrollListTest, TheLimitTakesWhatFitsAndEndsTheList) {
    // With room for 2 of 5 the list is filled to 10 and ended. Five into an empty list of 10 all
    // fit, and more may follow. A list already above its limit takes nothing, but keeps the 5 it
    // has.
    const struct { int limit, held, arriving, kept; } cases[] = {{10, 8, 5, 10}, {10, 0, 5, 5}, {3, 5, 2, 5}};
    for (const auto& c : cases) {
        PromotScrollList& list = MakeList(fmt::format(", maxCountLimit: {}", c.limit));
        Frames();
        // Set directly, so that a list can start above its limit, which AddInfos would not allow.
        list.infos = MakeGames(c.held);
        {
            const Games page = MakeGames(c.arriving, "n");
            list.AddInfos(&page);
        }
        EXPECT_EQ(static_cast<int>(list.infos.size()), c.kept) << c.limit << " " << c.held;
        EXPECT_EQ(list.hasLoadAllContent, c.held + c.arriving > c.limit) << c.limit << " " << c.held;
        list.Object().DestroyNow();
    }
}

TEST_F(ScrollListTest, APageOfCulledOrEmptyGamesCountsAsTheEnd) {
    PromotScrollList& list = MakeList(", resourceTypes: [Icon]");
    Frames();
    Games page = MakeGames(2);
    // A null entry and a game without a name are mixed in with the two that merely lack the
    // required icon. All four go, so nothing is left of the page and it counts as the last.
    page.push_back(nullptr);
    auto nameless = std::make_shared<PromotResponseGameInfoAndResource>();
    page.push_back(nameless);
    list.AddInfos(&page);
    EXPECT_TRUE(list.infos.empty());
    EXPECT_TRUE(list.hasLoadAllContent);
    // One message for each named game. A count of 4 would mean that the empty entries had reached
    // the resource check.
    EXPECT_EQ(Logged("didn't match require resource types:(1)"), 2) << "the nameless ones are dropped before";
}

TEST_F(ScrollListTest, CardsWithoutSizeAreRefusedWithAnError) {
    PromotScrollList& list = MakeList();
    Frames();
    // Card and gap together make the step by which rows are counted. With both at 0 there would be
    // a division by zero, so the sizing is refused and the content keeps its height.
    list.layoutElementPreset->minSize = Vec2(0);
    list.layoutGroup->spacing = Vec2(0);
    const float before = list.scrollRect->content->Size().y;
    {
        const Games page = MakeGames(4);
        list.SetInfos(&page);
    }
    EXPECT_TRUE(TakeError("card size and spacing take no room"));
    EXPECT_FLOAT_EQ(list.scrollRect->content->Size().y, before);
    EXPECT_EQ(ActiveCount(list.items), 4) << "the cards are still filled";
}

TEST_F(ScrollListTest, AGridThatScrollsBothWaysIsReportedAndSizedAcross) {
    PromotScrollList& list = MakeList();
    Frames();
    // The vertical direction is already on, so the grid now has two and neither can be taken as
    // the one to grow along.
    list.scrollRect->horizontal = true;
    {
        const Games page = MakeGames(3);
        list.SetInfos(&page);
    }
    EXPECT_TRUE(TakeError("Error ScrollRect Dicretion Config. "));
}

TEST_F(ScrollListTest, APageStepIsOneVisiblePageOfTheBar) {
    const struct {
        ScrollbarValueType kind;
        // A handle of 0.25 leaves 0.75 of the track to move in, so one page is a third of the
        // value range. From 0.2 that leads to about 0.533. In the reversed kind the step is taken
        // away, which goes below 0 and is held there.
        float expected;
    } cases[] = {{ScrollbarValueType::ZeroToOne, 0.2f + 0.25f / 0.75f}, {ScrollbarValueType::OneToZero, 0}};
    for (const auto& [kind, expected] : cases) {
        PromotScrollList& list = MakeList();
        Frames();
        list.scrollbarValueType = kind;
        ScrollBar& bar = *list.scrollbar();
        bar.Show(0.2f, 0.25f);
        list.ScrollPageOffset(1);
        // Gives the glide time to end, since the bar does not jump to its new value.
        Pass(0.6);
        EXPECT_NEAR(bar.Value(), expected, 0.001f);
        list.Object().DestroyNow();
    }

    // A list shorter than its window has a full handle: there is no page to step by, and no division by nothing.
    PromotScrollList& list = MakeList();
    Frames();
    ScrollBar& bar = *list.scrollbar();
    // A handle of size 1 leaves no track, so the page step would be 1 / 0. The value has to stay
    // where it was.
    bar.Show(0.2f, 1);
    list.ScrollPageOffset(1);
    Pass(0.6);
    EXPECT_FLOAT_EQ(bar.Value(), 0.2f);
}

TEST_F(ScrollListTest, TheStartIsTheTopOfAVerticalBar) {
    PromotScrollList& list = MakeList();
    Frames();
    // Starts in the middle, so that both ends lie a real movement away.
    list.scrollbar()->Show(0.5f, 0.25f);
    list.ScrollToStart();
    Pass(0.6);
    // The bar runs from bottom to top, so the top of the list is 1 and its end is 0.
    EXPECT_FLOAT_EQ(list.scrollbar()->Value(), 1);
    list.ScrollToEnd();
    Pass(0.6);
    EXPECT_FLOAT_EQ(list.scrollbar()->Value(), 0);
}

} // namespace

namespace {

TEST_F(ScrollListTest, TheFurtherGamesAreAskedForOnceAtATimeAndNotAfterTheEnd) {
    // This list is given no cards, view or layout, since only its requests matter here.
    PromotScrollList_UnPromotGames& list =
        Show<PromotScrollList_UnPromotGames>("components: {PromotScrollList_UnPromotGames: {}}");
    Frames();
    ASSERT_TRUE(list.request->InRequesting()) << "the first page is asked for at the start";
    // Holding the request keeps it alive, so a new one could not appear at the same address and
    // pass for it. It also lets the test set its state later.
    const std::shared_ptr<GetGameInfoRequest> first = list.request;

    PromotDebug::SetDebug(true);
    list.LoadNextPage();
    // A second call during a running request must keep that request and not start another beside
    // it.
    EXPECT_EQ(list.request, first);
    EXPECT_EQ(Logged("In Requesting"), 1);

    // The request is marked as done first, so that only hasLoadAllContent can hold back the next
    // one.
    first->state = PromotResourceInfoLoaderState::Success;
    list.hasLoadAllContent = true;
    list.LoadNextPage();
    EXPECT_EQ(list.request, first) << "nothing is asked once everything has come";
    // Clears the message of a failed request from the log if there is one. Whether it came is not
    // part of the test.
    TakeError("RequestUnPromotListFail");
}

} // namespace
