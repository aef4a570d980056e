/*
 * Covers the game's own promotions: the news panel, the button that shows whether an interstitial
 * can be had, items that appear on a schedule, and a retired banner. Components are built from
 * short YAML texts, and the tests then look at which objects are active, which links were opened
 * and which counters were stored.
 */
#include "services/house_ads/interstital_house_ad_panel.h"
#include "services/house_ads/interstitial_ad_state_button.h"
#include "services/services_test.h"

using namespace engine;
using namespace testing;

namespace {

using HouseAdsTest = ServicesTest;

TEST_F(HouseAdsTest, TheNewsPanelDivertsToMoreGamesOrShowsThatItHasNoNews) {
    // Without a panel in the scene there is nothing to show, which is reported as an error and
    // does not crash.
    InterstitalHouseAdPanel::Show("", {}, false, false);
    EXPECT_TRUE(TakeError("Null InterstitalHouseAdPanel"));

    auto& panel = Make<InterstitalHouseAdPanel>(R"(
        components: {InterstitalHouseAdPanel: {itemRoot: Root, newGameReadyItems: [News, none], newGameNoReadyItems: [Sorry]}}
        children: [{name: Root, children: [{name: News}, {name: Sorry, active: false}]}])");
    // There is no news, so the click opens one link elsewhere, leaves the panel closed and counts
    // the tap under the button's key word.
    ASSERT_TRUE(Click(*this, MakeControl("InterstitalHouseAdPanelButton: {analyticsKeyWord: menu}")));
    EXPECT_FALSE(FindObject("Root"));
    EXPECT_THAT(TakeOpened(), SizeIs(1));
    EXPECT_EQ(StoredSettings::Int("menu tap times {0}"), 1);

    int closings = 0;
    InterstitalHouseAdPanel::Show(
        "", [&] { ++closings; }, false, false);
    EXPECT_TRUE(FindObject("Sorry"));
    EXPECT_FALSE(FindObject("News"));

    // No link is set yet, so this click must open nothing. The list of opened links below holds
    // just the one from the second click.
    panel.OnClickNewGame();
    panel.newGamePanelGameLink = "https://example.org/new";
    panel.OnClickNewGame();
    panel.CloseNewGamesPanel();
    EXPECT_THAT(TakeOpened(), ElementsAre(panel.newGamePanelGameLink));
    EXPECT_FALSE(FindObject("Root"));
    EXPECT_EQ(closings, 1);
}

TEST_F(HouseAdsTest, TheInterstitialButtonLooksAvailableOnlyWhenItCanDeliver) {
    ScriptedPromotion& promotion = ScriptPromotion();
    promotion.state = {.enablePromot = true, .isInterstitialReady = true};
    auto& button = Make<InterstitialAdStateButton>(R"(
        components: {InterstitialAdStateButton: {adType: InterstitialAd, availableStateItems: [Lit], noAvailableStateItems: [Dark]}}
        children: [{name: Lit}, {name: Dark}])");

    // The button asks for a paid interstitial while just the house ad is ready. It stays dark and
    // shows nothing until it may switch to another kind by itself.
    for (const bool anyKind : {false, true}) {
        button.autoDetectAdStateAndChangeType = anyKind;
        Frames();
        button.ShowInterstitialAds();
        EXPECT_EQ(FindObject("Lit") != nullptr, anyKind);
        EXPECT_NE(FindObject("Dark") != nullptr, anyKind);
        EXPECT_EQ(promotion.shown.size(), anyKind);
    }
}

TEST_F(HouseAdsTest, AnItemIsSeenByItsSchedule) {
    const struct {
        std::string fields;
        int storedStage;
        std::string seen;
        int stageAfter;
    } cases[] = {
        {"showCount: []", 0, "***", 0},
        {"showCount: [0]", 0, "***", 0},
        {"showCount: [2, 3]", 0, "..*...*...*", 1},
        {"showCount: [1, 2]", 7, "..*..*", 7},
        {"showCount: [1, 2]", -3, ".*..*", 1},
        {"showCount: [0, 0], showChangce: 0", 0, "...", 0},
    };
    for (const auto& row : cases) {
        // Both stored values outlive a row, so the counter is cleared and the stage is set anew.
        StoredSettings::Remove("AdTimse");
        StoredSettings::SetInt("AdIndex", row.storedStage);
        std::string seen;
        while (seen.size() < row.seen.size())
            seen += Make("components: {HolletItemShowCtrl: {" + row.fields + "}}").Pose().LocalScale().x ? '*' : '.';

        EXPECT_EQ(seen, row.seen) << row.fields;
        EXPECT_EQ(StoredSettings::Int("AdIndex"), row.stageAfter) << row.fields;
    }
}

TEST_F(HouseAdsTest, TheRetiredBannerSwitchesItselfOff) {
    EXPECT_FALSE(Make("{name: Old, components: {houseadnew: {}}}").IsActive());
    EXPECT_TRUE(TakeError("Old should be delete :"));
}

} // namespace
