/*
 * Checks how a promotion item is made from its template and how a banner lays out its card. The
 * making tests hand one Ref to CheckAndCreate, Hide and Destroy in turn, and read from that Ref
 * whether an item lives. The layout tests ask for a type and an edge with SetToTargetLayout, or
 * repeat the last request with FreshLayout, then read the card's rect. What a request yields hangs
 * on state outside the banner: the screen size held by Input, the orientation held by DesktopOs
 * and the scaler on the canvas.
 */
#include "promotion/items/promot_banner.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "platform/os/desktop_os.h"
#include "promotion/items/promot_item_kinds.h"
#include "support/engine_test.h"

using namespace PromotSystem;
using namespace engine;

namespace {

using HouseItemMakingTest = EngineTest;

/// Layout figures are sums of floats.
testing::AssertionResult Near(Vec2 found, Vec2 wanted) {
    // The distance takes both axes together, so one bound of 0.01 serves sizes, anchors and
    // positions alike.
    if (glm::distance(found, wanted) < 0.01f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "found (" << found.x << ", " << found.y << ")";
}

TEST_F(HouseItemMakingTest, AnItemIsMadeOnceFromItsTemplateAndKeptAcrossScenes) {
    WriteContent("templates/PromotInterstital.yaml", "components: {PromotInterstital: {}}");
    EnterScene("Cover");
    Ref<PromotInterstital> item;
    PromotInterstital* made = PromotItem::CheckAndCreate(item, false);
    ASSERT_NE(made, nullptr);
    // The Ref is already filled, so the second call must hand back the same item, although its
    // flag differs.
    EXPECT_EQ(PromotItem::CheckAndCreate(item, true), made);
    EXPECT_EQ(made->Object().name, "PromotInterstital");

    // The scene that the item was made in is left here. The Ref must still hold it, or each later
    // step would work on a lost object.
    EnterScene("Shop");
    EXPECT_TRUE(item);
    PromotItem::Hide(item.Get());
    EXPECT_FALSE(made->Object().IsActive());
    PromotItem::Destroy(item);
    EXPECT_FALSE(item);
}

TEST_F(HouseItemMakingTest, ABrokenTemplateLeavesNothingBehind) {
    // The first pass has no template at all. The second has one under the right name that carries
    // another item's component.
    for (const bool hasTemplate : {false, true}) {
        if (hasTemplate)
            WriteContent("templates/PromotVideo.yaml", "components: {PromotInterstital: {}}");
        Ref<PromotVideo> item;
        PromotItem::CheckAndCreate(item, true);
        // A failed attempt must leave the Ref empty, so that asking again fails in the same way
        // and yields no half-made item.
        PromotItem::CheckAndCreate(item, true);
        Frames();
        EXPECT_FALSE(item);
        EXPECT_TRUE(
            TakeError(hasTemplate ? "didn't containt target compoment in prefab" : "didn't have target prefab"));
        // The search is for the component that the wrong template carries, since a leftover copy
        // would hold that one and no PromotVideo.
        EXPECT_EQ(FindFirst<PromotInterstital>(), nullptr) << "no orphan of the template stays";
    }
}

/// A banner under a canvas scaled from 800 x 480, with a card that it lays out.
class BannerLayoutTest : public EngineTest {
public:
    BannerLayoutTest() {
        Input::SetScreenSize({1280, 720});
        // The canvas stays 800 units wide whatever the window's width, so a lengthRation of 0.6
        // gives 0.6 x 800 = 480 units. Only the portrait list has a SmartBanner, which the test of
        // a missing preset relies on.
        banner = &Make<PromotBanner>(R"(
            components:
              Canvas: {}
              CanvasScaler: {referenceSize: [800, 480]}
              PromotBanner:
                detailItem: Card
                bannerSizeLandscapePreset: [{type: Banner, lengthRation: 0.6, heightPreset: 50}]
                bannerSizePortraitPreset: [{type: Banner, lengthRation: 0.9, heightPreset: 56}, {type: SmartBanner, lengthRation: 1, heightPreset: 56}]
            children: [{name: Card, rect: {size: [10, 10]}, components: {PromotDetailFillItem: {}}}])");
        card = banner->detailItem->Get<UiRect>();
    }

    Ref<PromotBanner> banner;
    Ref<UiRect> card;
};

TEST_F(BannerLayoutTest, TheBannerTouchesTheEdgeThatItIsPutAt) {
    banner->SetToTargetLayout(PromotBannerType::Banner, PromotBannerPosition::Botton);
    EXPECT_TRUE(Near(card->Size(), Vec2(480, 50)));
    EXPECT_TRUE(Near(card->GetAnchor().min, Vec2(0.5f, 0)));
    // The position is that of the card's middle, measured from the anchor: half the height of 50
    // puts its lower side on the edge. At the top the sign turns.
    EXPECT_TRUE(Near(card->Position(), Vec2(0, 25)));

    banner->SetToTargetLayout(PromotBannerType::Banner, PromotBannerPosition::Top);
    EXPECT_TRUE(Near(card->GetAnchor().max, Vec2(0.5f, 1)));
    EXPECT_TRUE(Near(card->Position(), Vec2(0, -25)));
}

TEST_F(BannerLayoutTest, AnOrientationWithoutThePresetKeepsTheLayout) {
    banner->SetToTargetLayout(PromotBannerType::Banner, PromotBannerPosition::Botton);
    // The landscape list has no SmartBanner, so neither the size nor the edge may change, although
    // Top was asked for.
    banner->SetToTargetLayout(PromotBannerType::SmartBanner, PromotBannerPosition::Top);
    EXPECT_TRUE(Near(card->Size(), Vec2(480, 50)));
    EXPECT_TRUE(Near(card->Position(), Vec2(0, 25)));

    // An upright window takes the other list, which has that type.
    Input::SetScreenSize({720, 1280});
    // The request that found no preset is still remembered: this call names no type or edge, yet
    // lays out a SmartBanner at the top, 1 x 800 wide and 56 / 2 = 28 below the edge.
    banner->FreshLayout();
    EXPECT_TRUE(Near(card->Size(), Vec2(800, 56)));
    EXPECT_TRUE(Near(card->Position(), Vec2(0, -28)));
}

TEST_F(BannerLayoutTest, TakesThePresetsOfTheWayTheScreenIsTurned) {
    // A phone's screen can be turned apart from the shape that the game last measured.
    platform::DesktopOs::Get().fixedScreenOrientation = platform::ScreenOrientation::Portrait;
    banner->SetToTargetLayout(PromotBannerType::Banner, PromotBannerPosition::Top);
    // The window is still 1280 x 720, but the reported orientation outweighs its shape: 0.9 x 800
    // = 720 comes from the portrait list.
    EXPECT_TRUE(Near(card->Size(), Vec2(720, 56)));

    Input::SetScreenSize({720, 1280});
    platform::DesktopOs::Get().fixedScreenOrientation = platform::ScreenOrientation::LandscapeRight;
    banner->FreshLayout();
    EXPECT_TRUE(Near(card->Size(), Vec2(480, 50)));
}

TEST_F(BannerLayoutTest, WithoutACanvasScalerTheLayoutStays) {
    banner->Get<CanvasScaler>()->Remove();
    Frames();
    // A size that no preset gives, so that an untouched card can be told from one laid out at 480
    // x 50.
    card->SetSize({10, 10});
    banner->SetToTargetLayout(PromotBannerType::Banner, PromotBannerPosition::Botton);
    EXPECT_TRUE(TakeError("no canvas scaler"));
    EXPECT_TRUE(Near(card->Size(), Vec2(10, 10)));
}

} // namespace
