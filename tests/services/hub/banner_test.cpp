/*
 * Checks when a banner is visible and whose it is, the ad network's or the game's own. Screens ask
 * for a banner while they are open, togglers lock banners away, and the promotion state says
 * whether a house banner is ready and paid ones are allowed. The fixture fills the network and
 * starts the hub, and Seen sums up the result in one word.
 */
#include "services/ads/ad_manager.h"
#include "services/hub/sdk_banner_ad_component.h"
#include "services/services_test.h"

using namespace engine;
using namespace PromotSystem;
using enum platform::BannerPosition;

namespace {

class BannerTest : public ServicesTest {
public:
    // As a member it is set up before the constructor body runs, so the scripted promotion is in
    // place when StartHub needs it.
    ScriptedPromotion& promotion = ScriptPromotion();

    BannerTest() {
        FillEveryKind();
        StartHub();
    }

    // The doubled braces are literal ones for fmt, so the fields land inside the component's own
    // braces. The wait gives the banner time to load.
    SceneObject& Screen(std::string_view fields = "") {
        SceneObject& screen = Make(fmt::format("components: {{SDKBannerAdComponent: {{{}}}}}", fields));
        Pass(0.3);
        return screen;
    }

    /// Which banners are on the screen after a moment.
    std::string Seen() {
        Frames(2);
        return std::string(Network().BannerOnScreen() ? "ad" : "") + (promotion.state.isShowingBanner ? "house" : "");
    }
};

TEST_F(BannerTest, FollowsItsScreenAndDoesNotComeBackWithIt) {
    SceneObject& screen = Screen("ShowOption: {Position: BottomRight}");
    EXPECT_EQ(Network().BannerOnScreen(), BottomRight);

    // Hiding the screen closes its banner, and showing the screen again is not a new request.
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_EQ(Seen(), "");
}

TEST_F(BannerTest, OneAtAnotherPlaceIsNotReadyUntilItLoadsAndTheHouseFillsIn) {
    promotion.state.isBannerReady = true;
    Screen();
    // A banner at another place must be loaded anew. Until then the house banner stands in, at the
    // matching position.
    Hub().ShowBannerAd({BottomCenter});
    EXPECT_FALSE(Hub().IsBannerAdReady());
    EXPECT_EQ(Seen(), "house");
    EXPECT_EQ(promotion.preBannerShowOptions.Position, PromotBannerPosition::Botton);

    Pass(0.3);
    EXPECT_EQ(Seen(), "ad");
}

TEST_F(BannerTest, ClosingByDestroyingPreparesTheNextOne) {
    Screen("destroyToClose: true").Destroy();
    Pass(0.3);
    EXPECT_EQ(Seen(), "");

    // The replacement was already loaded when the first banner closed, so the second screen shows
    // it without another reload message.
    const int made = Logged("To Reload");
    Screen();
    EXPECT_EQ(Seen(), "ad");
    EXPECT_EQ(Logged("To Reload"), made);
}

TEST_F(BannerTest, StaysHiddenUntilTheLastLockIsGoneHoweverItGoes) {
    SceneObject& panel = Make("components: {BannerToggler: {autoLockBanner: true, autoUnLockBanner: true}}");
    Screen();
    EXPECT_EQ(Seen(), "");

    // This one does not unlock when it is switched off, but destroying it must still release its
    // lock. Until then, closing the other panel is not enough.
    SceneObject& careless = Make("components: {BannerToggler: {autoLockBanner: true}}");
    panel.SetActive(false);
    EXPECT_EQ(Seen(), "");
    careless.Destroy();
    EXPECT_EQ(Seen(), "ad");

    panel.SetActive(true);
    // The panel already locked the banner when it was switched on. Locking again by hand must not
    // count twice, since it is released just once.
    panel.Get<BannerToggler>()->LockBanner();
    EXPECT_EQ(Seen(), "");
    panel.SetActive(false);
    EXPECT_EQ(Seen(), "ad");
}

TEST_F(BannerTest, AForcingScreenShowsTheHouseBannerWheneverThatIsReady) {
    Screen("promotBannerOption: ForcePromotBanner, ShowOption: {Position: BottomLeft}");
    EXPECT_EQ(Seen(), "ad");

    promotion.state.isBannerReady = true;
    EXPECT_EQ(Seen(), "house");
    // The screen asked for the bottom left, but the forced house banner has its own place at the
    // top.
    EXPECT_EQ(promotion.preBannerShowOptions,
              (PromotBannerShowOptions{PromotBannerPosition::Top, PromotBannerType::SmartBanner}));

    // A lock hides the house banner too, although the screen forces it.
    SceneObject& panel = Make("components: {BannerToggler: {autoLockBanner: true, autoUnLockBanner: true}}");
    EXPECT_EQ(Seen(), "");
    panel.SetActive(false);
    promotion.state.isBannerReady = false;
    EXPECT_EQ(Seen(), "ad");
}

// Forcing the house banner locks the paid one. The second screen must take that lock over and
// still get its banner.
TEST_F(BannerTest, ASecondForcingScreenTakesOverTheFirstOnesLock) {
    promotion.state.isBannerReady = true;
    Screen("promotBannerOption: ForcePromotBanner");
    Screen("promotBannerOption: ForcePromotBanner");
    EXPECT_EQ(Seen(), "house");
}

TEST_F(BannerTest, ObeysTheServersSwitchAndTheStoredOne) {
    Screen();
    promotion.state.enableCashAd_Banner = false;
    EXPECT_EQ(Seen(), "");
    promotion.state.isBannerReady = true;
    EXPECT_EQ(Seen(), "house");

    // The server's switch stops paid banners alone, while after this stored one a new screen shows
    // no house banner either.
    Hub().CloseNetworkBannerAllTheTime();
    Hub().FreashSDKComponents();
    Screen();
    EXPECT_EQ(Seen(), "");
    EXPECT_FALSE(AdManager::IsWantShowShowBanner());
}

} // namespace
