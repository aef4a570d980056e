/*
 * Checks a panel that sells an unlock for cash, an ad or a gift. The fixture builds the panel from
 * an inline scene whose eight empty children stand for its roots. A typical test makes an offer
 * with a kind, a price and a success callback, presses a way to pay, and then looks at the success
 * count, the cash, the dialog text or the recorded events. Cash, ads and events belong to shared
 * services reached through the base fixture.
 */
#include "frontend/unlocking/purchase_test.h"
#include "frontend/unlocking/unlock_type_panel.h"

using namespace engine;
using namespace testing;

namespace {

class UnlockPanelTest : public PurchaseTest {
public:
    // The component's fields refer to child objects by name, so a name in the component map must
    // also stand in the children list. The dot is the panel's own object, whose label shows the
    // price.
    UnlockTypePanel& panel = Show<UnlockTypePanel>(R"(
        components:
          Label: {}
          UnlockTypePanel:
            {coinPriceText: ., unlockTypesRoot: Open, unlockTypeMaskRoot: Shut, coinUnlockRoot: Coin,
             coinUnlockMaskRoot: NoCoin, watchUnlockRoot: Ad, watchUnlockMaskRoot: NoAd, giftUnlockRoot: Gift,
             giftUnlockMaskRoot: NoGift}
        children: [{name: Open}, {name: Shut}, {name: Coin}, {name: NoCoin}, {name: Ad}, {name: NoAd}, {name: Gift},
                   {name: NoGift}])");
    int successes = 0;

    // The success callback only counts, so a test can tell one unlock from none or two.
    void Offer(int price, const char* kind = "CoinAndWatchAd", bool available = true) {
        panel.SetUnlockData(kind, available, price, [this] { ++successes; });
    }

    // Names come out in the order of the scene's children, so an expected text must keep it: "Open
    // Coin Ad", not "Open Ad Coin".
    std::string ShownRoots() const {
        std::vector<std::string> names;
        for (SceneObject* root : panel.Object().Children())
            if (root->IsActive())
                names.push_back(root->name);
        return Join(names, " ");
    }
};

TEST_F(UnlockPanelTest, ShowsTheWaysThatTheKindNames) {
    // An empty kind offers all three ways and "None" offers none. When the offer is not available,
    // the same ways show through their mask roots instead: "Gift" with false gives "Shut NoGift".
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"Coin", true, "Open Coin"}, {"CoinAndWatchAd", true, "Open Coin Ad"},      {"", true, "Open Coin Ad Gift"},
        {"None", true, "Open"},      {"CoinAndWatchAd", false, "Shut NoCoin NoAd"}, {"Gift", false, "Shut NoGift"},
    };
    for (const auto& [kind, available, shown] : cases) {
        Offer(15000, kind, available);
        EXPECT_EQ(ShownRoots(), shown) << kind;
    }
    EXPECT_EQ(panel.coinPriceText->text, "15,000");
    EXPECT_TRUE(UnlockTypePanel::OnlyCoinUnlockAvailable("Coin"));
    EXPECT_FALSE(UnlockTypePanel::OnlyCoinUnlockAvailable("CoinAndWatchAd"));
}

TEST_F(UnlockPanelTest, ExactCashBuysAndACoinLessLeadsToTheShop) {
    // The dialog's yes changes to this scene at the end, so it has to exist; an empty list of
    // objects is enough.
    WriteContent("scenes/Shop.yaml", "[]");
    Cash() = 300;
    Offer(300);
    panel.UnLockByCashBuy();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Cash(), 0);

    // The first purchase left 300 - 300 = 0, so a price of 1 is the smallest possible shortfall.
    Offer(1);
    panel.UnLockByCashBuy();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(DialogText(), "Not enough cash!\nDo you want to buy some?");

    InfoWindowsCtrl::sington->OnYes();
    Pass(1.2);
    EXPECT_EQ(Scenes::ActiveName(), "Shop");
}

TEST_F(UnlockPanelTest, TakesNothingForWhatIsAlreadyHad) {
    LoadAnAd();
    Cash() = 500;
    // Waits out a whole ad after the presses, so that a reward that comes late is counted too.
    const auto tryBothWays = [&] {
        panel.UnLockByCashBuy();
        panel.UnLockByWatchAd();
        SitThroughTheAd();
    };

    Offer(100, "CoinAndWatchAd", false);
    tryBothWays();
    EXPECT_EQ(successes, 0);

    // The first press takes 100 of the 500. After it the offer counts as had, so the two further
    // presses leave one success and 400 in cash.
    Offer(100);
    panel.UnLockByCashBuy();
    tryBothWays();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Cash(), 400);
}

TEST_F(UnlockPanelTest, TheCallbackMaySetUpTheNextOffer) {
    Cash() = 30;
    // The callback replaces the offer while the first purchase is still running. The cash of 30
    // pays 10 and then 20, and only the second offer's callback counts. If the panel marked itself
    // as unlocked after the callback, the second press would be refused.
    panel.SetUnlockData("Coin", true, 10, [this] { Offer(20); });
    panel.UnLockByCashBuy();
    panel.UnLockByCashBuy();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Cash(), 0);
}

TEST_F(UnlockPanelTest, WithoutAnAdItSaysSo) {
    RunOutOfAds();
    Offer(100);
    panel.UnLockByWatchAd();
    EXPECT_EQ(DialogText(), "No Ad Available PLEASE CHECK YOUR INTERNET CONNECTION.");

    // Closing the dialog must not start an ad after all, which the wait would bring to light.
    InfoWindowsCtrl::sington->OnYes();
    SitThroughTheAd();
    EXPECT_EQ(DialogText(), "");
    EXPECT_EQ(successes, 0);
}

TEST_F(UnlockPanelTest, ReportsClicksAndSuccessesUnderItsKeyWord) {
    StartRecordingEvents();
    Cash() = 0;
    Offer(100);
    panel.SetUnlockAnalyticsAction("K");
    // Without cash the coin press reports a click but no success, while the ad reports both.
    panel.UnLockByCashBuy();
    panel.UnLockByWatchAd();
    SitThroughTheAd();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(TakeEvents(), "Unlock_K_ByCoins_Clicked Unlock_K_ByWatch_Ad_Clicked Unlock_K_ByWatch_Ad_Success");

    Offer(0);
    panel.SetUnlockAnalyticsAction("");
    panel.UnLockByCashBuy();
    EXPECT_EQ(TakeEvents(), "");
}

TEST_F(UnlockPanelTest, FaultyCallbacksDoNotStopTheUnlock) {
    panel.SetUnlockData("Coin", true, 0, nullptr);
    // The cash press runs the first of these actions. What it throws is logged, and the purchase
    // goes on.
    panel.SetUnlockAnalyticsAction([] { throw std::runtime_error("offline"); }, {}, {}, {});
    panel.successAdditionAction.Add(&panel, [this] { ++successes; });
    panel.successAdditionAction.Add(&panel, [] { throw std::runtime_error("full"); });
    panel.UnLockByCashBuy();

    EXPECT_TRUE(TakeError("Invoke Click Action Error:offline"));
    EXPECT_TRUE(TakeError("Success Callback is null"));
    EXPECT_TRUE(TakeError(": full"));
    EXPECT_EQ(successes, 1);
}

TEST_F(UnlockPanelTest, NamesACallbackForTheLog) {
    using Callback = UnlockTypePanel::Callback;
    EXPECT_EQ(UnlockTypePanel::GetActionInfo(Callback()), " null Action");
    // Only the end of the text is compared, where the member function's name stands.
    EXPECT_THAT(UnlockTypePanel::GetActionInfo(Callback(&panel, &UnlockTypePanel::GoShop)),
                EndsWith(" --> GoShop -- "));
}

} // namespace
