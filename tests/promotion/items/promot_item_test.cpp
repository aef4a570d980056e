/*
 * Checks how an item chooses, shows and changes its game over time. ScriptedItem replaces the two
 * questions that the base class asks, whether a game is ready and which one to show, and the tests
 * set the answers between frames. While nothing is shown the item looks for a game by frame count,
 * and once one is shown it picks again by updateTimeInterval. A game goes onto the main card and
 * the additional ones together, and hiding the item empties them all.
 */
#include "promotion/items/promot_item.h"

#include "engine/core/clock.h"
#include "support/engine_test.h"

using namespace PromotSystem;
using namespace engine;
using testing::ElementsAre;

namespace {

/// An item whose ready games the test sets; its pick avoids the game shown, as the manager's picks do.
class ScriptedItem : public PromotItem {
public:
    std::vector<Game> ready;
    /// Readiness holds while the pick finds nothing.
    bool pickFindsNothing = false;

    bool IsPromotInfoReady() override { return !ready.empty(); }

protected:
    // Gives the first ready game that is not the one shown, compared by pointer. With {a, b} and a
    // shown it gives b, then a again. A lone ready game is given even when it is the one shown, so
    // the item itself must notice that nothing has changed.
    Game GetPromotInfo(const Game& cullItem) override {
        if (pickFindsNothing)
            return nullptr;
        for (const Game& game : ready)
            if (game != cullItem || ready.size() == 1)
                return game;
        return nullptr;
    }

    DESCRIBE(ScriptedItem, PromotItem)
};

class HouseItemTest : public EngineTest {
public:
    HouseItemTest() {
        // Root starts switched off, so a visible root is the item's own doing. The item sits above
        // it and keeps running while the root is hidden.
        item = &Make<ScriptedItem>(R"(
            components: {ScriptedItem: {itemRoot: Root, detailItem: Root/Card, additionDetailItems: [Root/Poster]}}
            children:
              - name: Root
                active: false
                children: [{name: Card, components: {PromotDetailFillItem: {}}}, {name: Poster, components: {PromotDetailFillItem: {}}}])");
        a->game_id = "a";
        b->game_id = "b";
    }

    // These games have no media, which the manager notes when their display is reported.
    ~HouseItemTest() override { TakeError("Null Promot Event Resource Ids"); }

    /// The game on each card, "-" for none.
    std::vector<std::string> Shows() const {
        std::vector<std::string> ids;
        for (const PromotDetailFillItem* card : {item->detailItem.Get(), item->additionDetailItems[0].Get()})
            ids.push_back(card->gameInfo ? *card->gameInfo->game_id : "-");
        return ids;
    }
    bool RootShown() const { return item->itemRoot->IsSwitchedOn(); }

    /// Until the next check by time.
    void AwaitRepick() { Pass(item->updateTimeInterval + 0.1); }

    Ref<ScriptedItem> item;
    PromotItem::Game a = std::make_shared<PromotResponseGameInfoAndResource>();
    PromotItem::Game b = std::make_shared<PromotResponseGameInfoAndResource>();
};

TEST_F(HouseItemTest, AWaitingItemChecksEveryThirtiethFrameAndShowsTheGameOnEveryCard) {
    // The item runs while nothing is ready, which puts it into waiting before the game appears.
    Frames(2);
    item->ready = {a};
    // Stops one frame short of a multiple of 30. The root must still be hidden there, and the very
    // next frame makes the check.
    while (Clock::FrameCount() % 30 != 29)
        Frames();
    EXPECT_FALSE(RootShown());
    Frames();
    EXPECT_TRUE(RootShown());
    EXPECT_THAT(Shows(), ElementsAre("a", "a"));
}

TEST_F(HouseItemTest, TwoReadyGamesTakeTurnsAndOneIsNotShownAgain) {
    item->ready = {a, b};
    Frames();
    std::vector<std::string> seen;
    for (int pick = 0; pick < 3; ++pick) {
        seen.push_back(Shows()[0]);
        AwaitRepick();
    }
    EXPECT_THAT(seen, ElementsAre("a", "b", "a"));

    item->ready = {a};
    AwaitRepick();
    const PromotItem::Game shown = item->detailItem->gameInfo;
    // A mark that filling would wipe, since these games have no media. It survives only if the
    // card is left alone.
    item->detailItem->resource_ids = {"kept"};
    AwaitRepick();
    EXPECT_THAT(item->detailItem->resource_ids, ElementsAre("kept")) << "the same game is not filled again";

    // After a hide the same game is shown afresh.
    item->Object().SetActive(false);
    item->Object().SetActive(true);
    AwaitRepick();
    EXPECT_EQ(item->detailItem->gameInfo, shown);
    // Here the mark is gone, which proves that the card was filled again although the game is the
    // same.
    EXPECT_TRUE(item->detailItem->resource_ids.empty());
}

TEST_F(HouseItemTest, LostReadinessOrAPickOfNothingHidesTheItem) {
    // The item can lose its game in two ways: readiness ends, or readiness holds but the pick
    // comes back null. Both must hide the root and empty every card.
    for (const bool lost : {true, false}) {
        item->ready = {a};
        item->pickFindsNothing = false;
        AwaitRepick();
        ASSERT_TRUE(RootShown());

        if (lost)
            item->ready.clear();
        else
            item->pickFindsNothing = true;
        AwaitRepick();
        EXPECT_FALSE(RootShown()) << lost;
        EXPECT_THAT(Shows(), ElementsAre("-", "-"));
    }
}

TEST_F(HouseItemTest, WithoutAnIntervalAShownGameStays) {
    item->updateTimeInterval = 0;
    // Game b is ready all along, so any further pick would put it on the cards and be noticed.
    item->ready = {a, b};
    Pass(1);
    ASSERT_THAT(Shows(), ElementsAre("a", "a"));
    Pass(60);
    EXPECT_THAT(Shows(), ElementsAre("a", "a"));
}

} // namespace
