/*
 * Plays through the garage in its real scene: browsing buses, buying and upgrading them, switching
 * tabs, and choosing paints, wheels and side rails. Each test stores the player's state first,
 * calls Enter to load the scene, then acts by clicks or by calling the handlers directly. Results
 * are read from the cash, the stored settings and what the scene shows. Handlers are often called
 * more than once in a row, to prove that a purchase is charged a single time.
 */
#include "driving/vehicle/party_bus.h"
#include "engine/audio/sounds.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/widgets/stack/widget_manager.h"
#include "frontend/garage/garage_displays.h"
#include "frontend/garage/item_buy_button.h"
#include "frontend/garage/item_list_ctrl.h"
#include "frontend/garage/unlock_all_items_cars.h"
#include "frontend/rewards/ads/watch_ad_to_unlock_item.h"
#include "frontend/unlocking/purchase_test.h"

using namespace engine;
using Quorvel::Widget::WidgetManager;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

/// Plays in the real scene, with the day's bonus already taken.
class GarageTest : public PurchaseTest {
public:
    // Set by Enter, and replaced when a test enters again, so references taken from the earlier
    // scene must not be used after that.
    Ref<Garage> garage;

    void Enter(int cash) {
        // Today's day of the year marks the daily bonus as taken. Otherwise the bonus could open
        // over the garage and change the cash that the tests count.
        StoredSettings::SetInt("NowDay", Clock::Now().dayOfYear);
        Cash() = cash;
        Scenes::Load("Garage");
        LoadAnAd();
        garage = FindFirst<Garage>();
    }

    // The index starts at 0 while the item keys start at 1, so index 1 of the paints is
    // car1_Paint2.
    static ItemBuyButton& Item(Ref<ItemListCtrl> strip, int index) {
        return *strip->list.at(index)->Get<ItemBuyButton>();
    }
    static WatchAdToUnlockItem* UnlockWindow() { return FindFirst<WatchAdToUnlockItem>(); }
    bool ClickOn(std::string_view name) { return Click(*this, *Ref(FindObject(name))); }

    // Joins the names of all active rails, so two rails worn at once would give a text such as
    // "Rail1 Rail3" and fail the comparison.
    std::string ShownRail() const {
        std::vector<std::string> names;
        for (Ref<SceneObject> rail : garage->carShows[garage->nowCar]->Get<PartyBus>()->borads)
            if (rail->IsActive())
                names.push_back(rail->name);
        return Join(names, " ");
    }
};

TEST_F(GarageTest, OpensOnThePlayersBusOrElseOnTheFirst) {
    // The key car4 is the fourth bus, index 3. A key that matches no bus falls back to index 0.
    for (const auto& [stored, index] : {std::pair{"car4", 3}, {"scrapped", 0}}) {
        Main::Sington()->GetUserData()->nowcar = stored;
        Enter(0);
        EXPECT_EQ(garage->nowCar, index);
        // A single match also proves that the other buses are not active in the scene.
        EXPECT_THAT(FindAll<PartyBus>(), ElementsAre(garage->carShows[index]->Get<PartyBus>()));
    }
}

TEST_F(GarageTest, BrowsingStopsAtBothEnds) {
    Enter(0);
    garage->OnLeft();
    EXPECT_EQ(garage->nowCar, 0);
    EXPECT_FALSE(garage->leftButton->IsActive());

    // There are six buses, so seven steps from index 0 would run past the end if OnRight did not
    // stop at 5.
    for (int step = 0; step < 7; ++step)
        garage->OnRight();
    EXPECT_EQ(garage->nowCar, 5);
    EXPECT_FALSE(garage->rightButton->IsActive());
    EXPECT_TRUE(garage->leftButton->IsActive());
}

TEST_F(GarageTest, ALockedBusCannotBeTakenOut) {
    Enter(0);
    // Play opens its panel after a short wait. Moving on to a locked bus within that wait must
    // cancel it: 0.3 s later, which is long enough further down for a panel to open, none is
    // there.
    garage->Play();
    garage->OnRight();
    Pass(0.3);
    EXPECT_FALSE(ClickOn("Play"));
    EXPECT_FALSE(WidgetManager::HasPanels());
    EXPECT_EQ(Main::Sington()->GetUserData()->nowcar.Get(), "car1");

    garage->OnLeft();
    Frames(2);
    EXPECT_TRUE(ClickOn("Play"));
    Pass(0.3);
    EXPECT_TRUE(WidgetManager::HasPanels());
}

TEST_F(GarageTest, ABusIsPaidForOnce) {
    Enter(0);
    garage->OnRight();
    const int price = garage->GetNowCar().money;
    // One short of the price is the closest case that must fail. Confirming then leads to the
    // offer of more cash, and the bus stays locked.
    Cash() = price - 1;
    garage->BuyCar();
    InfoWindowsCtrl::sington->OnYes();
    EXPECT_EQ(DialogText(), "Not enough cash!\nDo you want to buy some?");
    EXPECT_TRUE(garage->isnowPageLock);

    // There is money for three purchases and three calls are made, two through the garage and one
    // through the unlock panel. Only the first may charge, which leaves 2 * price.
    Cash() = 3 * price;
    garage->BuyCarYes();
    garage->BuyCarYes();
    garage->unlockPanel->UnLockByCashBuy();
    EXPECT_EQ(Cash(), 2 * price);
    EXPECT_EQ(StoredSettings::Int("car2_isunlcok"), 1);
    EXPECT_FALSE(garage->isnowPageLock);
}

TEST_F(GarageTest, TheOfferOfAllBusesUnlocksThemAndGoes) {
    Enter(100'000);
    garage->OnRight();
    UnlockTypePanel& offer = *garage->unlockAllCars->unlockTypePanel;
    ASSERT_TRUE(Click(*this, *offer.coinUnlockRoot));
    // A direct purchase call after the click must not charge a second time, so exactly one
    // offer.coin is gone.
    offer.UnLockByCashBuy();

    EXPECT_GT(offer.coin, 0);
    EXPECT_EQ(Cash(), 100'000 - offer.coin);
    EXPECT_FALSE(UnlockAllItems_Cars::HasLockItems(GameDataExtensions::GetDataList<CarRecord>()));
    EXPECT_FALSE(garage->isnowPageLock);
    EXPECT_FALSE(offer.Object().IsActive());

    // The unlocks are stored, so the offer must also stay away when the scene is loaded again.
    Enter(0);
    EXPECT_FALSE(garage->unlockAllCars->Object().IsActive());
}

TEST_F(GarageTest, TheOfferGoesWhenAnotherPurchaseHasLeftNothingLocked) {
    Enter(0);
    for (const auto& bus : garage->cars) {
        // Checked before each unlock, so the offer has to last until the final bus. The records
        // are changed directly, and the posted event is what makes the offer look at them again.
        EXPECT_TRUE(garage->unlockAllCars->Object().IsActive()) << bus->Key();
        bus->isunlcok = true;
        NotificationCenter::DefaultCenter().PostNotification(nullptr, "PurchaseRewardEvent");
    }
    EXPECT_FALSE(garage->unlockAllCars->Object().IsActive());
}

TEST_F(GarageTest, EveryBusHasANameAndCanBeHadForCash) {
    Enter(0);
    for (const auto& bus : garage->cars) {
        EXPECT_TRUE(UnlockTypePanel::CoinUnlockAvailable(bus->unlockType.Get())) << bus->Key();
        // A count of 0 would leave the bus without a name, and a count of 2 would make its entry
        // ambiguous.
        EXPECT_EQ(std::ranges::count(FindFirst<BusFacts>()->models, bus->Key(), &BusFacts::Model::key), 1)
            << bus->Key();
    }
}

TEST_F(GarageTest, BarsShowTheBusNowAndFullyUpgraded) {
    StoredSettings::SetFloat("car1_speed", 90);
    StoredSettings::SetFloat("car1_speedAdd", 6);
    StoredSettings::SetFloat("car1_handl", 30);
    StoredSettings::SetFloat("car1_handlAdd", 3);
    StoredSettings::SetInt("car1_nowLevel", 2);
    Enter(0);

    // The speed bar is full at 150 and the handling bar at 60. At level 2 speed is 90 + 2 * 6 =
    // 102, or 0.68, and at level 5 it is 120, or 0.8. Handling goes the same way: 36 / 60 = 0.6
    // and 45 / 60 = 0.75.
    EXPECT_FLOAT_EQ(garage->speedLevel->Value(), 0.68f);
    EXPECT_FLOAT_EQ(garage->speedMaxLevel->Value(), 0.8f);
    EXPECT_FLOAT_EQ(garage->handlLevel->Value(), 0.6f);
    EXPECT_FLOAT_EQ(garage->handlMaxLevel->Value(), 0.75f);
}

TEST_F(GarageTest, UpgradesEndAtTheFifth) {
    StoredSettings::SetInt("car1_nowLevel", 3);
    Enter(1000);
    // The ad raises the level from 3 to 4 without touching the cash, so the purchase below is the
    // only charge.
    garage->OnFullUpdate();
    SitThroughTheAd();
    EXPECT_EQ(garage->GetNowCar().nowLevel, 4);

    // The last one is bought while another page is open.
    garage->UpgradeYes();
    const int cashLeft = 1000 - garage->GetNowCar().upDateMoney;
    EXPECT_EQ(Cash(), cashLeft);
    ClickOn("UpgradeTab");
    Frames();
    // At level 5 the button around the price can no longer be clicked, even though its page was
    // closed when the last upgrade was bought.
    EXPECT_FALSE(Click(*this, *garage->upDateNeedMoney->Object().Parent()));

    // Three ways to upgrade again: by cash, by the success handler and by ad. None may change the
    // level or the cash, or use up the loaded ad.
    garage->UpgradeYes();
    garage->UpgradeVehicleSuccess();
    garage->OnFullUpdate();
    EXPECT_TRUE(SDKManager::Instance()->IsRewardAdReady()) << "an ad was shown for nothing";
    EXPECT_EQ(Cash(), cashLeft);
    EXPECT_EQ(StoredSettings::Int("car1_nowLevel"), 5);
}

TEST_F(GarageTest, OneTabIsOpenAtATime) {
    Enter(0);
    const std::map<std::string, std::pair<const char*, const char*>> tabs = {
        {"PaintButton", {"Paints", "PaintImage"}},
        {"WheelButton", {"Wheels", "WheelImage"}},
        {"BoardButton", {"Rails", "BoardImage"}},
        {"UpgradeTab", {"Upgrades", "UpgradeImage"}},
    };
    SceneObject& pages = *FindObject("Pages");
    // Runs through all 16 ordered pairs, including the same tab twice, where the second click must
    // leave the page open.
    for (const auto& before : tabs) {
        for (const auto& opened : tabs) {
            ASSERT_TRUE(ClickOn(before.first) && ClickOn(opened.first));
            for (const auto& [tab, parts] : tabs) {
                SCOPED_TRACE(tab + " after " + before.first + " and " + opened.first);
                // A closed page stays in the scene at scale 0. The comparison on the right turns
                // into 1 for the open tab and 0 for the others.
                EXPECT_EQ(pages.FindChild(parts.first)->Pose().LocalScale().x, tab == opened.first);
                EXPECT_EQ(Named<UiImage>(parts.second).IsEnabled(), tab == opened.first);
            }
        }
    }
}

TEST_F(GarageTest, AStripHoldsOneButtonForEachItem) {
    Enter(0);
    RecordList<ItemRecord> items = garage->GetNowCar().paint_list;
    items.resize(4);
    // The strip was already filled when the scene opened. Building it again must replace the old
    // buttons, so that four are left after a frame and not the sum of both lists.
    garage->paints->CreatList(items);
    Frames();

    EXPECT_THAT(garage->paints->plane->Size(), IsAt(400, 100));
    EXPECT_THAT(garage->paints->Object().FindAllBelow<ItemBuyButton>(), SizeIs(4));
    EXPECT_THAT(Item(garage->paints, 3).Get<UiRect>()->Position(), IsAt(215, 0));
    EXPECT_FALSE(Item(garage->paints, 0).carlock->Object().IsActive());
    EXPECT_EQ(Item(garage->paints, 1).needmoney->text, ToText(items[1]->money.Get()));
    // The swatch of this item is drawn at half the green of its paint.
    EXPECT_FLOAT_EQ(Item(garage->paints, 1).paintColor->color.g, items[1]->paintcolor.Get().g / 2);
}

TEST_F(GarageTest, APaintIsPaidForOnceAndPutOn) {
    Enter(0);
    ItemBuyButton& paint = Item(garage->paints, 1);
    Click(*this, paint.Object());
    EXPECT_EQ(UnlockWindow()->info->text, "Do you wanna unlock this paint?");
    UnlockWindow()->OnBuy();
    Frames();
    EXPECT_EQ(DialogText(), "Not enough cash!\nDo you wanna buy some?");
    EXPECT_FALSE(UnlockWindow());

    InfoWindowsCtrl::sington->OnNo();
    Cash() = 2 * paint.data->money;
    // Refusing the cash offer brings the unlock window back without another click on the paint.
    // BuyYes afterwards repeats the purchase, and with money for two only one price may go.
    Ref(UnlockWindow())->OnBuy();
    paint.BuyYes();
    EXPECT_EQ(Cash(), paint.data->money);
    EXPECT_EQ(StoredSettings::Int("car1_Paint2_isunlcok"), 1);
    EXPECT_EQ(StoredSettings::Text("car1_nowpaint"), "car1_Paint2");
    EXPECT_TRUE(Sounds::IsPlaying("Paint"));
}

TEST_F(GarageTest, AnAdUnlocksWheels) {
    Enter(0);
    // Index 4 is the fifth wheel, stored as car1_Wheel5. The ad that Enter loaded pays for it, as
    // there is no cash.
    Item(garage->wheels, 4).OnClick();
    UnlockWindow()->OnWatchAd();
    SitThroughTheAd();
    EXPECT_EQ(StoredSettings::Text("car1_nowwheel"), "car1_Wheel5");
    EXPECT_FALSE(Item(garage->wheels, 4).carlock->Object().IsActive());
}

TEST_F(GarageTest, ASideRailIsWornThoughTheChoiceIsNotStored) {
    Enter(1000);
    Item(garage->borads, 2).BuyYes();
    EXPECT_EQ(ShownRail(), "Rail3");

    // Comparing the whole store shows that putting on an owned rail writes no key at all. After a
    // restart the rail that was bought last, Rail3, is therefore worn again.
    const auto stored = StoredSettings::All();
    Item(garage->borads, 0).OnClick();
    EXPECT_EQ(ShownRail(), "Rail1");
    EXPECT_EQ(StoredSettings::All(), stored);

    Restart();
    Enter(0);
    EXPECT_EQ(ShownRail(), "Rail3");
}

} // namespace
