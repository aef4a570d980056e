/*
 * Takes an offer from a click on a card to its payout. A click on an eligible offer adds a record
 * to the click history; a claim moves the records of installed games to the reward history and
 * hands the handler their sum in one call. The first two tests feed plain data to the static
 * rules, and the others run on a fixture with a manager, a card and a handler that notes each
 * total. Both histories are static members of PromotOfferWallList, so the tests read them without
 * holding an object.
 */
#include "promotion/offerwall/promot_offer_wall_list.h"

#include "engine/storage/stored_settings.h"
#include "engine/ui/layout/layout_groups.h"
#include "platform/os/desktop_os.h"
#include "promotion/items/promot_detail_fill_item.h"
#include "promotion/manager/promot_system_managers.h"
#include "promotion/offerwall/promot_offer_wall_button.h"
#include "promotion/platform/promot_stored_settings.h"
#include "support/engine_test.h"

#include <limits>

using namespace PromotSystem;
using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Record = PromotOfferWallList::OfferWallRecordData;

// The link ends in the package name "org.example." + id, and Install() builds the same name.
// Offer("a", ...) and Install("a") therefore meet at org.example.a; change the prefix in both
// places or no offer will count as installed.
PromotDetailFillItem::Game Offer(std::string id, std::string token, std::string description = "Reach level 3") {
    auto game = std::make_shared<PromotResponseGameInfoAndResource>();
    game->game_id = id;
    game->name = "Game " + id;
    game->gtoken = token;
    game->gtoken_desc = description;
    game->url = "https://store.example.org/store/apps/details?id=org.example." + id;
    return game;
}

TEST(OfferWallRules, AnOfferNeedsADescriptionAndAWholeTokenOtherThanZero) {
    // The whole text has to be a number that fits an int: "12 coins" gives 0, not 12, and
    // 99999999999 is above 2147483647 and gives 0 as well. The value and the permission are
    // separate results, since "150" without a description still has the value 150 but is not
    // offered.
    const struct {
        std::string token, description;
        int value;
        bool offered;
    } rows[] = {
        {"150", "Reach level 3", 150, true},
        {"-20", "Reach level 3", -20, true},
        {"0", "Reach level 3", 0, false},
        {"12 coins", "Reach level 3", 0, false},
        {"", "Reach level 3", 0, false},
        {"150", "", 150, false},
        {"99999999999", "Reach level 3", 0, false},
    };
    for (const auto& row : rows) {
        const auto game = Offer("a", row.token, row.description);
        EXPECT_EQ(PromotOfferWallList::GetOfferWallRewardValue(*game, false), row.value) << row.token;
        EXPECT_EQ(PromotOfferWallList::CheckAllowOfferWall(*game), row.offered) << row.token;
    }
}

// Two rewards of 2,000,000,000 make 4,000,000,000, more than an int can hold. The sum field keeps
// that exact figure, while totalReward, the number meant for the handler, stops at 2147483647.
TEST(OfferWallRules, AClaimAddsInSixtyFourBitsAndPassesAtMostTheLargestInteger) {
    const int most = std::numeric_limits<int>::max();
    const struct {
        std::vector<int32_t> rewards;
        int64_t sum;
        int passed;
    } rows[] = {
        {{100, 50}, 150, 150},
        {{2'000'000'000, 2'000'000'000}, 4'000'000'000, most},
        {{most}, most, most},
    };
    for (const auto& row : rows) {
        PromotOfferWallList::Records clicks, rewards;
        for (const int32_t reward : row.rewards)
            clicks.push_back({"g" + std::to_string(clicks.size()), reward, ""});
        // This record fails the predicate below, so it has to stay behind in clicks while the
        // others move to rewards. Its 7 must not show up in either total.
        clicks.push_back({"kept", 7, "not installed"});

        // ClaimRecords changes both lists in place and leaves the question of what is installed to
        // the predicate, so the rule can be tested without a device.
        const auto result = PromotOfferWallList::ClaimRecords(
            clicks, rewards, [](const Record& record) { return record.gameUrl != "not installed"; });
        EXPECT_EQ(result.sum, row.sum);
        EXPECT_EQ(result.totalReward, row.passed);
        EXPECT_EQ(rewards.size(), row.rewards.size());
        EXPECT_EQ(rewards[0].rewardValue, row.rewards[0]) << "the records keep their own values";
        ASSERT_EQ(clicks.size(), 1u);
        EXPECT_EQ(clicks[0].gameId, "kept");
    }
}

/// A manager that has the wall switched on, a shop card on the wall, and a relay that counts what it is paid.
class OfferWallTest : public EngineTest {
public:
    // The handler is registered under the card, which is why later tests can take it off with
    // RemoveOnOfferWallReward(*card).
    OfferWallTest() {
        platform::DesktopOs::Get().cacheFolder = folder.path / "cache";
        manager = &Make<PromotSystemManagers>("{components: {PromotSystemManagers: {}}}");
        card = &Make<PromotDetailFillItem>("components: {PromotDetailFillItem: {isOfferWallRewardItem: true}}");
        PromotOfferWallList::AddOnOfferWallReward(*card, [this](int total) { paid.push_back(total); });
    }

    // The cards have no media, which the manager notes of each click.
    ~OfferWallTest() override { TakeError("Null Promot Event Resource Ids"); }

    // One card serves all offers, so FillInfo() has to come first: the click reports the game that
    // the card holds at that moment.
    void Click(const PromotDetailFillItem::Game& game) {
        card->FillInfo(game);
        card->SendClickPromotEvent();
    }
    // Changes only what the simulated device reports. No reward moves until a test calls
    // TryClaimOfferWallReward().
    void Install(std::string_view id) {
        platform::DesktopOs::Get().installedApps.insert("org.example." + std::string(id));
    }
    static std::vector<std::string> Ids(const PromotOfferWallList::Records& records) {
        std::vector<std::string> ids;
        for (const Record& record : records)
            ids.push_back(record.gameId);
        return ids;
    }
    static std::vector<std::string> Clicked() { return Ids(*PromotOfferWallList::offerWallClickHistory); }
    static std::vector<std::string> Rewarded() { return Ids(*PromotOfferWallList::offerWallRewardHistory); }

    Ref<PromotSystemManagers> manager;
    Ref<PromotDetailFillItem> card;
    // Holds one entry for each call of the handler, so a single 150 proves both the sum and that
    // the handler ran once.
    std::vector<int> paid;
};

TEST_F(OfferWallTest, AnInstalledGameIsPaidOnceAndANotInstalledOneNever) {
    Click(Offer("a", "100"));
    Click(Offer("b", "50"));
    Click(Offer("c", "70"));
    EXPECT_THAT(Clicked(), ElementsAre("a", "b", "c"));

    PromotOfferWallList::TryClaimOfferWallReward();
    EXPECT_THAT(paid, IsEmpty()) << "nothing is installed yet";
    EXPECT_FALSE(PromotOfferWallList::CheckNeedClaimReward(true));

    Install("a");
    Install("b");
    EXPECT_TRUE(PromotOfferWallList::CheckNeedClaimReward(true));
    PromotOfferWallList::TryClaimOfferWallReward();
    // The second claim finds only "c", which is not installed, so the handler is not called again.
    // The 100 and 50 of "a" and "b" arrived together as 150.
    PromotOfferWallList::TryClaimOfferWallReward();
    EXPECT_THAT(paid, ElementsAre(150));
    EXPECT_THAT(Clicked(), ElementsAre("c"));
    EXPECT_THAT(Rewarded(), ElementsAre("a", "b"));

    // Both histories are kept for the next run.
    Restart();
    // Reads the stored settings instead of the static lists: one click is left ("c") and two
    // records are rewarded ("a" and "b").
    EXPECT_THAT(PromotStoredSettings::GetListValue<Record>(PromotStoredSettings::offerWallClickHistoryKey).size(), 1u);
    EXPECT_THAT(PromotStoredSettings::GetListValue<Record>(PromotStoredSettings::offerWallRewardHistoryKey).size(), 2u);
}

TEST_F(OfferWallTest, AClickIsRecordedOnceAndOnlyForAnOfferOnTheWall) {
    Click(Offer("a", "150"));
    Click(Offer("a", "150"));
    // The refused second click logs what it found. A count of 1 shows that the first click, which
    // was recorded, did not log this text.
    EXPECT_EQ(Logged("containedInClickHistory:(True), containedInRewardHistory:(False), isRewardAndInstalled:(False)"),
              1);
    // Two different refusals follow: "z" has a token of zero, while "n" has a good token but the
    // card is no longer marked as a wall item.
    Click(Offer("z", "0"));
    card->isOfferWallRewardItem = false;
    Click(Offer("n", "150"));
    EXPECT_THAT(Clicked(), ElementsAre("a"));

    // A negative reward is an offer that is kept and never paid.
    card->isOfferWallRewardItem = true;
    // -20 is not zero, so the click is accepted and recorded. "a" was never installed, so the
    // empty paid list depends on "m" alone.
    Click(Offer("m", "-20"));
    Install("m");
    PromotOfferWallList::TryClaimOfferWallReward();
    EXPECT_THAT(paid, IsEmpty());
    EXPECT_THAT(Clicked(), ElementsAre("a", "m"));
}

TEST_F(OfferWallTest, WithoutAHandlerNothingIsClaimed) {
    Click(Offer("a", "150"));
    Install("a");
    // With no handler the claim stops before it moves a record. Otherwise "a" would leave the
    // click history without anyone receiving its reward.
    PromotOfferWallList::RemoveOnOfferWallReward(*card);
    EXPECT_FALSE(PromotOfferWallList::CheckNeedClaimReward(true));
    PromotOfferWallList::TryClaimOfferWallReward();
    EXPECT_TRUE(TakeError("Didn't Add PromotOfferWallList.OnOfferWallReward Events"));
    EXPECT_THAT(Clicked(), ElementsAre("a"));
}

TEST_F(OfferWallTest, TheRelayPassesTheTotalWhileItIsEnabled) {
    // Takes the fixture's handler off, so that the relay is the only one that can receive the
    // total.
    PromotOfferWallList::RemoveOnOfferWallReward(*card);
    auto& relay = Make<PromotOfferWallRewardRegister>("components: {PromotOfferWallRewardRegister: {}}");
    int granted = 0;
    relay.OnOfferWallRewardEvent.Add(&relay, [&](int total) { granted += total; });

    Click(Offer("a", "150"));
    Install("a");
    // A disabled relay counts as no handler at all. The failed claim leaves the record in place,
    // which is why the claim after enabling still grants 150.
    relay.SetEnabled(false);
    PromotOfferWallList::TryClaimOfferWallReward();
    EXPECT_TRUE(TakeError("Didn't Add"));
    relay.SetEnabled(true);
    PromotOfferWallList::TryClaimOfferWallReward();
    EXPECT_EQ(granted, 150);
}

TEST_F(OfferWallTest, TheButtonHidesWhileTheWallIsNotOfferedAndShowsCollectWhileARewardWaits) {
    // The path "." makes the button's own object the layout element, so the test reads ignored
    // from the button's LayoutItem.
    auto& button = Make<PromotOfferWallButton>(R"(
        components:
          LayoutItem: {}
          PromotOfferWallButton: {childRootItem: Row, rootLayoutElement: ., waitCliamRewardStateItems: [Row/Collect], notWaitClaimRewardStateItems: [Row/Open]}
        children: [{name: Row, children: [{name: Collect}, {name: Open}]}])");
    Frames();
    EXPECT_FALSE(FindObject("Row")) << "the server has not switched the wall on";
    EXPECT_TRUE(button.Get<LayoutItem>()->ignored);

    Click(Offer("a", "150"));
    Install("a");
    Frames();
    EXPECT_TRUE(FindObject("Collect"));
    EXPECT_FALSE(FindObject("Open"));
    EXPECT_FALSE(button.Get<LayoutItem>()->ignored);

    // The claim empties the click history and the row goes away again, so in this test it is the
    // waiting record that keeps the row up.
    PromotOfferWallList::TryClaimOfferWallReward();
    Frames();
    EXPECT_FALSE(FindObject("Row"));
}

} // namespace
