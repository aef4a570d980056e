/*
 * Exercises the hub that ties ads, promotions and analytics together: its start, its stored
 * switches, rewarded ads and the choice between kinds of interstitials. A promotion has to be
 * scripted before the hub starts, because starting it is one of the hub's steps. Calls to the hub
 * then lead either to a paid ad, found as an AdCard on the screen, or to a house ad, recorded by
 * the scripted promotion.
 */
#include "platform/ads/ad_card.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_sington.h"
#include "services/services_test.h"

using namespace engine;
using namespace testing;
using PromotSystem::PromotionState;
using enum SDKManager::InterstitialAdsType;

namespace {

// Stands for a game component that asks for a rewarded ad, and counts how often it is paid.
class Customer : public SDKComponent {
public:
    int rewards = 0;
    void OnRewardAdCompleted() override { ++rewards; }

    DESCRIBE(Customer, SDKComponent)
};

class HubTest : public ServicesTest {
public:
    static Customer& NewCustomer() { return SceneObject::Create("Customer").Add<Customer>(); }
};

TEST_F(HubTest, StartsTheServicesInTurnAndOnlyOnce) {
    ScriptedPromotion& promotion = ScriptPromotion();
    const engine::Ref<SDKManager> hub = SDKManager::Instance();
    EXPECT_FALSE(hub->IsRewardAdReady());
    EXPECT_FALSE(FindFirst<AnalyticsSington>());

    // The new scene brings its own copies of both managers. The hub that already exists must win,
    // and each service must still start once.
    EnterScene("Later", "[{name: Copy, from: SDKManager}, {name: Ads, from: AdManager}]");
    Pass(0.5);
    EXPECT_EQ(SDKManager::Instance(), hub);
    EXPECT_THAT(FindAll<SDKManager>(), SizeIs(1));
    EXPECT_THAT(FindAll<AdManager>(), SizeIs(1));
    EXPECT_TRUE(hub->IsRewardAdReady());
    EXPECT_TRUE(FindFirst<AnalyticsSington>());
    EXPECT_EQ(promotion.starts, 1);
    // The key must not show up in the log.
    EXPECT_EQ(Logged(AdManager::Instance()->SDKKey()), 0);

    hub->Object().DestroyNow();
    EXPECT_FALSE(SDKManager::Instance());
}

TEST_F(HubTest, WithoutAnAdConfigurationNothingElseStarts) {
    // The start goes step by step and begins with the ads. Without a configuration it stops there,
    // so neither analytics nor the promotion may come up.
    WriteContent("templates/AdManagerAdConfigs.yaml", "{}");
    ScriptedPromotion& promotion = ScriptPromotion();
    StartHub();
    Hub().ShowBannerAd({});

    EXPECT_TRUE(TakeError("no ad configuration"));
    EXPECT_FALSE(Hub().IsRewardAdReady());
    EXPECT_FALSE(AdManager::IsWantShowShowBanner());
    EXPECT_FALSE(FindFirst<AnalyticsSington>());
    EXPECT_EQ(promotion.starts, 0);
}

TEST_F(HubTest, WorksWithoutItsTemplates) {
    // Both templates exist but cannot be read, so the hub has to build its objects without them
    // and still get ads.
    for (const char* name : {"SDKManager", "AdManager"})
        WriteContent(fmt::format("templates/{}.yaml", name), "{unusable: true}");
    StartHub();
    EXPECT_TRUE(TakeError("unusable"));
    EXPECT_TRUE(TakeError("no template \"AdManager\""));
    EXPECT_TRUE(Hub().IsRewardAdReady());

    Hub().GoToPublisherPage();
    Hub().OpenTwitter();
    Hub().ShowGameRatePage();
    EXPECT_TRUE(TakeError("no publisherInfos"));
    // Just the rating page gives a link, made from the product's identifier. The other two calls
    // have no publisher data and open nothing.
    EXPECT_THAT(TakeOpened(), ElementsAre("market://details?id=org.example.kerbside"));
    EXPECT_EQ(StoredSettings::Int("ratemeDisabled"), 1);
}

TEST_F(HubTest, RemembersItsSwitches) {
    Hub().CloseNetworkBannerAllTheTime();
    Hub().CloseNetworkInterstitialAllTheTime();
    Hub().OpenNetworkInterstitialAllTheTime();
    Frames();
    // The new start has to read the switches from the stored settings. The interstitial one was
    // closed and then opened, so the last change counts.
    Restart();

    EXPECT_FALSE(Hub().isNetworkBannerOpen);
    EXPECT_TRUE(Hub().isNetworkInterstitialOpen);
}

TEST_F(HubTest, ARewardedAdHoldsTheGameStillAndPaysOnceAtItsEnd) {
    Customer& customer = NewCustomer();
    // Nothing is loaded before the hub starts, so this request ends in a message and must not be
    // paid later.
    Hub().WatchRewardAd(&customer);
    EXPECT_EQ(Logged("didn't ready yet"), 1);

    StartHub();
    Hub().WatchRewardAd(&customer);
    // The ad lasts about five seconds. Shortly before its end nothing is paid, and the game's
    // clock stands still.
    Pass(4.8);
    EXPECT_EQ(customer.rewards, 0);
    EXPECT_EQ(Clock::TimeScale(), 0);
    EXPECT_FALSE(Hub().IsRewardAdReady());

    Pass(0.5);
    // The ad has already paid by itself, so a second report of completion must not add another
    // reward.
    AdManager::Instance()->CompleteRewardVideo();
    EXPECT_EQ(customer.rewards, 1);
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_TRUE(Hub().IsRewardAdReady());
}

TEST_F(HubTest, AnAdThatIsCutShortPaysNothingAndIsReplaced) {
    const std::function<void()> mishaps[] = {
        [&] { EXPECT_TRUE(Click(*this, *FindObject("Close"))); },
        [&] { TapKey(*this, "Escape"); },
        [&] { EXPECT_EQ(Logged("failed to display"), 1); },
    };
    Customer& customer = NewCustomer();
    StartHub();

    for (const auto& mishap : mishaps) {
        // The last mishap needs a network that fails, and this must be set before the ad is
        // requested. Comparing addresses works because the loop goes by reference.
        Network().failsToShow = &mishap == std::end(mishaps) - 1;
        Hub().WatchRewardAd(&customer);
        Pass(2);
        mishap();
        // Longer than a whole ad, so a reward that was merely late would show up here.
        Pass(6);
        EXPECT_EQ(customer.rewards, 0);
        EXPECT_TRUE(Hub().IsRewardAdReady());
    }
}

TEST_F(HubTest, OnlyTheLatestTargetIsRewardedAndOnlyIfItStillExists) {
    Customer& first = NewCustomer();
    Customer& second = NewCustomer();
    StartHub();
    Hub().WatchRewardAd(&first);
    // Closing the first ad early forfeits its reward. The first customer must not be paid when the
    // second one's ad runs to its end.
    FindFirst<platform::AdCard>()->Close();
    Pass(0.5);
    Hub().WatchRewardAd(&second);
    Pass(6);
    EXPECT_EQ(first.rewards, 0);
    EXPECT_EQ(second.rewards, 1);

    Hub().WatchRewardAd(&first);
    // The new scene destroys the customer while the ad is running, so at the end there is nobody
    // left to pay, which is logged.
    EnterScene("Elsewhere");
    Pass(6);
    EXPECT_EQ(Logged("Ignore Null rewardResultMessTarget"), 1);
}

TEST_F(HubTest, ChoosesOneKindOfInterstitial) {
    const PromotionState everything{.enableMoreGameInterstitial = true,
                                    .enablePromot = true,
                                    .isInterstitialReady = true,
                                    .isMoreGamesListReady = true};
    // Copies the full state and changes one field, given as a pointer to member, so each row
    // differs from "everything" in one respect.
    const auto but = [&](auto PromotionState::*field, auto value) {
        PromotionState changed = everything;
        changed.*field = value;
        return changed;
    };
    const PromotionState noPaidAds = but(&PromotionState::enableCashAd_Interstitial, false);
    const std::vector onlyAtPause{InterstitialAdPosition::GamePause};

    const struct {
        PromotionState server;
        bool switchedOn, ignoresList;
        std::string shown, counted;
    } cases[] = {
        {but(&PromotionState::enableRewardAdInterstitial, true), true, false, "Rewarded", ""},
        {everything, true, false, "Interstitial", "interstitial"},
        {everything, false, false, "", "interstitial"},
        {noPaidAds, true, false, "list", "house-ad page"},
        {noPaidAds, true, true, "house", "house interstitial"},
        {noPaidAds, false, false, "", "house interstitial"},
        {but(&PromotionState::allowedPositions, onlyAtPause), true, false, "", ""},
        {{.enableCashAd_Interstitial = false}, true, false, "", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        Restart();
        FillEveryKind();
        ScriptedPromotion& promotion = ScriptPromotion();
        StartHub();
        // Clears what the start itself stored, so that the number of settings below is the number
        // of counters made by the one call.
        StoredSettings::RemoveAll();
        promotion.state = row.server;
        Hub().isNetworkInterstitialOpen = row.switchedOn;

        SDKManager::ShowInterstitialAdByCheckAllAdTypes(InterstitialAdPosition::GamePlay, row.ignoresList);
        // A paid ad does not pass through the promotion, so its card's name is added to the same
        // list and one text can cover both kinds.
        if (const auto* card = FindFirst<platform::AdCard>())
            promotion.shown.push_back(card->Object().name);
        EXPECT_EQ(Join(promotion.shown, ","), row.shown);
        EXPECT_EQ(StoredSettings::All().size(), !row.counted.empty());
        EXPECT_EQ(StoredSettings::Int("GamePlay_" + row.counted + " popup times {0}"), !row.counted.empty());
    }
}

TEST_F(HubTest, ChoosesAnotherKindWhenTheWantedOneCannotBeHad) {
    ScriptedPromotion& promotion = ScriptPromotion();
    FillEveryKind();
    StartHub();

    // Paid ads are off, so the request for one falls back to the full-screen house ad. The flag of
    // the next two calls chooses between the full-screen and the ordinary house ad.
    promotion.state = {.enableCashAd_Interstitial = false, .enablePromot = true, .isFullScreenInterstitialReady = true};
    Hub().ShowInterstitialAds(InterstitialAd, false);
    Hub().ShowInterstitialAds(InterstitialHouseAd, true);
    Hub().ShowInterstitialAds(InterstitialHouseAd, false);
    EXPECT_THAT(promotion.shown, ElementsAre("full-screen house", "full-screen house", "house"));

    // Now there is no house ad to offer, so the request falls back the other way and a paid one
    // covers the screen.
    promotion.state = {};
    Hub().ShowInterstitialAds(InterstitialHouseAd, false);
    EXPECT_TRUE(Network().IsCoveringScreen());
}

TEST_F(HubTest, TakesTheFullScreenHouseAdForDrawsUpToFifty) {
    ScriptedPromotion& promotion = ScriptPromotion();
    promotion.state = {.enablePromot = true, .isInterstitialReady = true, .isFullScreenInterstitialReady = true};
    StartHub();

    for (int round = 0; round < 500; ++round) {
        // Looks ahead at the number that the call below will draw, without using it up. A draw of
        // 50 still takes the full-screen ad, and 51 takes the ordinary one.
        const int draw = Random(Chance()).Int(0, 100);
        SDKManager::ShowInterstitialAdWithoutAdPosition(false, "");
        ASSERT_EQ(promotion.shown.back(), draw <= 50 ? "full-screen house" : "house") << draw;
    }
}

TEST(HubDates, CutFractionsTowardsZeroAndPadTheirFields) {
    using namespace std::chrono;
    const SDKManager::DateTime moment = sys_days(2024y / March / 5) + 7h + 8min + 9s + 10ms;

    EXPECT_EQ(SDKManager::DateTimeToFullString(moment), "2024/03/05 07:08:09.010");
    EXPECT_EQ(SDKManager::TotalSecondFormTimeStart(moment), 1709622489);
    // A span of -1.9 seconds gives -1, where rounding down would give -2. With one argument, as
    // above, the seconds are counted from the start of 1970.
    EXPECT_EQ(SDKManager::TotalSecondFormTimeStart(moment - 1900ms, moment), -1);
}

} // namespace
