/*
 * Checks the buttons that pay for watching an ad: a rationed offer with a cool-down, the shop's
 * countdown, a plain button, a level skip and a pop-up that unlocks an item. A test shows the
 * button, starts the ads, then either sits through an ad or reports its completion directly, and
 * reads the cash and the stored settings. Several tests reopen the game at another time, as
 * rations and cool-downs have to survive that.
 */
#include "foundation/sceneflow/loading.h"
#include "foundation/ui/info_windows_ctrl.h"
#include "frontend/economy_test.h"
#include "frontend/rewards/ads/shop_wacth_ad.h"
#include "frontend/rewards/ads/watch_ad_get_reward.h"
#include "frontend/rewards/ads/watch_ad_to_unlock_item.h"

using namespace engine;

namespace {

// Nothing here sets the starting cash: it is what a new player owns. The prize is what
// Shop.GetVideoRew pays for one ad.
constexpr int startingCash = 200, prize = 5000;

class AdButtons : public EconomyTest {
public:
    WatchAdGetReward& ShowRationedOffer() {
        // The keyWord is the prefix of the stored settings, which is why tests below read and
        // write TestCanWatch and TestLastReTime.
        auto& offer = Show<WatchAdGetReward>(R"(
            from: Rewards/RationedAdButton
            components: {Shop: {}, WatchAdGetReward: {keyWord: Test, OnReward: Shop.GetVideoRew}})");
        StartAds();
        return offer;
    }

    /// Three rewards, the last of them a few seconds after the time.
    void SpendRationAt(std::string_view time) {
        StoredSettings::RemoveAll();
        ReopenAt(time);
        WatchAdGetReward& offer = ShowRationedOffer();
        for (int reward = 0; reward < 3; ++reward) {
            // Completions that follow too closely count as one, so a pause is needed between them.
            // With the half second in StartAds the ration ends about 2.6 s after the given time.
            Pass(0.7);
            offer.OnRewardAdCompleted();
        }
    }
};

TEST_F(AdButtons, ARationOutlastsARestartAndComesBackAfterItsCoolDown) {
    ShowRationedOffer();
    EXPECT_TRUE(Watch("Watch"));
    EXPECT_TRUE(Watch("Watch"));

    // Two of the three ads were used before the restart. The third must empty the ration, so the
    // count cannot have started afresh.
    ReopenAt("2027-03-10T13:00:00");
    WatchAdGetReward& offer = ShowRationedOffer();
    EXPECT_TRUE(Watch("Watch"));
    EXPECT_EQ(Cash(), startingCash + 3 * prize);
    EXPECT_THAT(offer.text->Text(), testing::AnyOf("10:00", "09:59"));
    EXPECT_FALSE(Press("Watch"));

    // Moves the wall clock on by the whole ten minutes. The ration is then full again, so one more
    // ad starts no new wait.
    wallClockStart += 600;
    Frames();
    EXPECT_EQ(StoredSettings::Int("TestCanWatch"), 1);
    EXPECT_TRUE(Watch("Watch"));
    EXPECT_FALSE(offer.wait);
}

TEST_F(AdButtons, ACoolDownIsNeverLongerThanItsWait) {
    struct Case {
        const char *spent, *opened;
        /// Empty when it is over.
        const char* shown;
    };
    // The extra two seconds in some opening times make up for the time it takes to spend the
    // ration, so four minutes later exactly 06:00 is shown. With the clock set back five hours the
    // wait is held at 10:00 and does not grow to hours.
    for (const Case& c : {Case{"2027-03-10T12:00:00", "2027-03-10T12:04:02", "06:00"},
                          Case{"2027-03-10T22:00:00", "2027-03-11T08:00:00", ""},
                          Case{"2027-12-31T23:55:00", "2028-01-01T00:01:02", "04:00"},
                          Case{"2027-12-31T20:00:00", "2028-01-01T08:00:00", ""},
                          Case{"2027-03-10T12:00:00", "2027-03-10T07:00:00", "10:00"}}) {
        SpendRationAt(c.spent);
        ReopenAt(c.opened);
        const WatchAdGetReward& offer = ShowRationedOffer();
        EXPECT_EQ(offer.wait ? offer.text->Text() : "", c.shown) << c.opened;
    }
}

TEST_F(AdButtons, ADamagedEndOfTheCoolDownEndsIt) {
    // A count of 0 means that the ration is used up. An end time that is no number must release
    // the button, or the wait could never run out.
    StoredSettings::SetInt("TestCanWatch", 0);
    StoredSettings::SetText("TestLastReTime", "nan");
    ShowRationedOffer();
    EXPECT_TRUE(Press("Watch"));
}

TEST_F(AdButtons, ACompletionThatIsReportedTwicePaysOnce) {
    WatchAdGetReward& offer = ShowRationedOffer();
    offer.OnRewardAdCompleted();
    // 0.3 s after the first report the second is taken for the same ad, while the 0.7 s used above
    // is long enough for a new one.
    Pass(0.3);
    offer.OnRewardAdCompleted();
    EXPECT_EQ(Cash(), startingCash + prize);
}

TEST_F(AdButtons, TheShopRoundsItsMinutesUp) {
    for (const auto& [seconds, minutes] : {std::pair(30, "1"), std::pair(61, "2")}) {
        StoredSettings::SetInt("CanWatch", 0);
        // Starts a wait of the given length under the shop's own key. 61 s leaves a second to
        // spare, so after three frames more than a minute is still left and 2 is shown.
        StoredWait{"LastReTime", static_cast<float>(seconds)}.Restart();
        Scenes::Load("Shop");
        Frames(3);
        EXPECT_EQ(FindFirst<ShopWacthAd>()->text->Text(), minutes);
    }
}

TEST_F(AdButtons, APlainButtonPaysForAnAdAndExplainsWhenThereIsNone) {
    Show(R"({name: Offer, from: Rewards/AdButton,
             components: {Shop: {}, WatchAdButtonWithTwoStates: {analyticsKeyWord: Cash, OnReward: Shop.GetVideoRew}}})");
    EXPECT_TRUE(FindObject("NotReady"));
    StartAds();
    EXPECT_FALSE(FindObject("NotReady"));
    EXPECT_TRUE(Watch("Offer"));

    StartAds(false);
    EXPECT_TRUE(FindObject("NotReady"));
    // With no ad to show, the press opens a message instead and pays nothing. It still counts as a
    // tap, which makes two taps for one prize.
    EXPECT_TRUE(Watch("Offer"));
    EXPECT_TRUE(InfoWindowsCtrl::sington);
    EXPECT_EQ(Cash(), startingCash + prize);
    EXPECT_EQ(StoredSettings::Int("Cash_tap times {0}"), 2);
}

TEST_F(AdButtons, SkippingLeadsToTheNextLevelOrAfterTheLastToTheTitle) {
    // Level 20 is the last, so skipping it keeps the number and leads to Cover. Looking for a
    // level after it leaves the error about level21 that is taken below.
    for (const auto& [level, next, scene] : {std::tuple(3, 4, "Level"), std::tuple(20, 20, "Cover")}) {
        ReopenAt("2027-03-10T12:00:00");
        // An empty loading scene is enough here, as the test reads the name of the requested scene
        // from Loading::loadName.
        WriteContent("scenes/Loading.yaml", "[]");
        User().nowlevel = level;
        EnterScene("Level", R"([{from: UI/Canvas, name: Canvas, children: [
            {name: Skip, from: Rewards/OwnedAdButton, components: {WatchADsToSkipLevel: {watchADToSkipLevel: .}}}]}])");
        StartAds();

        EXPECT_TRUE(Watch("Skip"));
        EXPECT_EQ(User().nowlevel.Get(), next);
        EXPECT_EQ(*Loading::loadName, scene);
    }
    // Level 4 was unlocked before the second reopening, so finding it open also proves that the
    // unlock was stored.
    EXPECT_TRUE(Main::Sington()->GetNowLevelData(4)->isunlcok.Get());
    EXPECT_TRUE(TakeError("level21"));
}

TEST_F(AdButtons, TheItemPopUpAnswersItsTargetAndClosesEvenWhenThatHasGone) {
    SceneObject& item = Make("{name: Item, components: {Shop: {}}}");
    const auto open = [&] {
        WatchAdToUnlockItem::AddInfo(&item, "Buy it?", "80", "GetVideoRew", "GetVideoRew");
        Frames();
        return FindFirst<WatchAdToUnlockItem>();
    };
    StartAds();

    open();
    // Opening the pop-up again replaces the first one, so a single window is left to answer the ad
    // and the prize is paid once.
    open()->OnWatchAd();
    EXPECT_EQ(FindAll<WatchAdToUnlockItem>().size(), 1);
    Pass(5.6);
    EXPECT_EQ(Cash(), startingCash + prize);
    EXPECT_FALSE(FindFirst<WatchAdToUnlockItem>());

    WatchAdToUnlockItem* popUp = open();
    // The reward goes to the item by name, and the item is gone by now. Buying must still close
    // the window without calling it.
    item.DestroyNow();
    popUp->OnBuy();
    Frames();
    EXPECT_FALSE(FindFirst<WatchAdToUnlockItem>());
}

} // namespace
