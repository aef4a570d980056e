/*
 * Runs the bus selection screen: it loads the bus records with a model for each, and FreashPage
 * redraws what depends on the chosen one. Browsing, unlocking and upgrading change the index or
 * the record first and then call FreashPage, while new paint, wheels and boards are announced by a
 * notification instead. Purchases ask first and hand over the name of a Yes method, which checks
 * the bus's state before paying. nowCar indexes both cars and carShows, so the two lists must keep
 * the same order.
 */
#include "frontend/garage/garage.h"

#include "driving/vehicle/side_rails.h"
#include "engine/audio/sounds.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/data/main.h"
#include "foundation/sceneflow/change_scene.h"
#include "foundation/widgets/stack/widget_push_data.h"
#include "foundation/widgets/tweens/ui_tween.h"
#include "frontend/garage/item_buy_button.h"
#include "frontend/garage/item_list_ctrl.h"
#include "frontend/garage/unlock_all_items_cars.h"
#include "frontend/rewards/daily/daily_bonus_ctrl.h"
#include "frontend/rewards/shop.h"
#include "frontend/unlocking/cash_payment.h"
#include "services/hub/sdk_manager.h"

using namespace engine;
using Quorvel::Widget::WidgetName;
using Quorvel::Widget::WidgetPushData;

namespace {

// The sliders take a share of these full values: 75 km/h gives 75 / 150 = 0.5.
constexpr float fullSpeedBar = 150;   // km/h
constexpr float fullHandlingBar = 60; // degrees
constexpr float playDelay = 0.1f;     // seconds
constexpr Color dimmed{0.5f, 0.5f, 0.5f, 1};

struct Tab {
    std::string_view banner; // a tween's id
    std::string_view mark;   // the name of the picture that shows it as open
};
constexpr Tab paintTab{"PaintBanner", "PaintImage"};
constexpr Tab wheelTab{"WheelBanner", "WheelImage"};
constexpr Tab upgradeTab{"UpgradeButton", "UpgradeImage"};

// The name must belong to a scene object that has a UiImage, since the result is used directly.
UiImage& ImageNamed(std::string_view name) {
    return *Ref(Ref(FindObject(name))->Get<UiImage>());
}

void ShowOrHide(std::string_view tween, bool show) {
    show ? UITween::ShowTween(tween) : UITween::HideTween(tween);
}

void OpenTab(const Tab& opened) {
    // Tabs are compared by address, so the argument has to be one of the three constants; a copy
    // would close them all.
    for (const Tab* tab : {&paintTab, &wheelTab, &upgradeTab}) {
        ShowOrHide(tab->banner, tab == &opened);
        ImageNamed(tab->mark).SetEnabled(tab == &opened);
    }
}

const std::shared_ptr<ItemRecord>& ItemOf(const Notification& notification) {
    return Ref(notification.sender->Get<ItemBuyButton>())->data;
}

} // namespace

void Garage::OnFirstFrame() {
    // Matches `isnowPageLock`, which starts as false. ShowLock moves the tween only on a change,
    // so with an unlocked first bus it wouldn't hide the lock itself.
    UITween::SetTweenHide("CarLock");
    LoadBuses();
    FreashPage();
    PaintClick();

    for (const char* name : {"ChangeColor", "ChangeWheel", "ChangeBoard"})
        NotificationCenter::DefaultCenter().AddObserver(this, name);
    if (!DailyBonusCtrl::IsGot())
        daily->SetActive(true);
}

void Garage::LoadBuses() {
    cars = GameDataExtensions::GetDataList<CarRecord>();
    for (const auto& bus : cars)
        carShows.push_back(Instantiate("ShowBus/" + bus->toshow.Get(), {.parent = &busSpace->Object()}));

    // A negative index means that the saved key isn't in the list, and nowCar then keeps the value
    // it had.
    if (const int chosen = GameDataExtensions::GetElementIndex(cars, Main::User().nowcar.Get()); chosen >= 0)
        nowCar = chosen;
}

void Garage::Browse(int step) {
    // Clamping holds the selection at both ends: with 4 buses, a step of 1 from index 3 gives 4
    // and is cut back to 3.
    nowCar = std::clamp<int>(nowCar + step, 0, std::ssize(cars) - 1);
    FreashPage();
}

void Garage::FreashPage() {
    FreshUnlockAllItem();
    leftButton->SetActive(nowCar != 0);
    rightButton->SetActive(nowCar != std::ssize(cars) - 1);
    for (int index = 0; index < std::ssize(carShows); ++index)
        ToggleActive(carShows[index], index == nowCar);

    const CarRecord& bus = GetNowCar();
    ShowLock(!bus.isunlcok);
    paints->CreatList(bus.paint_list);
    wheels->CreatList(bus.wheel_list);
    borads->CreatList(bus.borad_list);
    unlockPanel->SetUnlockData(bus, {this, &Garage::UnlockVehicleSuccess});
    ShowUpgrades(bus);
}

void Garage::FreshUnlockAllItem() {
    if (unlockAllCars)
        unlockAllCars->SetGarage(*this);
}

void Garage::ShowLock(bool locked) {
    // The tween starts only when the state changes, while the camera reset is posted on each
    // refresh of a locked bus.
    if (locked != isnowPageLock)
        ShowOrHide("CarLock", locked);
    isnowPageLock = locked;
    if (locked)
        NotificationCenter::DefaultCenter().PostNotification(this, "ResetCamera");
}

void Garage::ShowUpgrades(const CarRecord& bus) {
    upDateNeedMoney->SetText(ToText(bus.upDateMoney.Get()));
    ShowOrHide("UpgradeButtonMask", CanUpgrade());

    speedLevel->SetValue(bus.SpeedAt(bus.nowLevel) / fullSpeedBar);
    speedMaxLevel->SetValue(bus.SpeedAt(fullUpgradeLevel) / fullSpeedBar);
    handlLevel->SetValue(bus.HandlingAt(bus.nowLevel) / fullHandlingBar);
    handlMaxLevel->SetValue(bus.HandlingAt(fullUpgradeLevel) / fullHandlingBar);
}

void Garage::PaintClick() {
    OpenTab(paintTab);
}

void Garage::WheelClick() {
    OpenTab(wheelTab);
}

void Garage::UpgradeClick() {
    OpenTab(upgradeTab);
}

void Garage::BoardClick() {
    UITween::ShowTween("BoardBanner");
    UITween::HideTween(paintTab.banner);
    UITween::HideTween(wheelTab.banner);
    ImageNamed("BoardButton").color = colors::white;
    ImageNamed("PaintButton").color = dimmed;
    ImageNamed("WheelButton").color = dimmed;
}

void Garage::OnClickUpdate() {
    InfoWindowsCtrl::AddInfo(&Object(), "Do you wanna upgrade this vehicle?", "UpgradeYes");
}

void Garage::UpgradeYes() {
    // The level is tested before the payment, so a fully upgraded bus is not charged.
    if (CanUpgrade() && PayOrOfferShop(*this, GetNowCar().upDateMoney))
        UpgradeVehicleSuccess();
}

void Garage::OnFullUpdate() {
    if (CanUpgrade())
        SDKManager::Instance()->WatchRewardAd(this);
}

void Garage::UpgradeVehicleSuccess() {
    // Tested again because a completed ad calls this directly, and the level of the bus on show
    // may differ from when the ad was requested.
    if (!CanUpgrade())
        return;
    GetNowCar().nowLevel += 1;
    FreashPage();
    Sounds::Play("upgrade");
}

void Garage::BuyCar() {
    InfoWindowsCtrl::AddInfo(&Object(), "Do you wanna buy this vehicle?", "BuyCarYes");
}

void Garage::BuyCarYes() {
    // An unlocked bus fails the first test, so no second payment is attempted for it.
    if (!GetNowCar().isunlcok && PayOrOfferShop(*this, GetNowCar().money))
        UnlockVehicleSuccess();
}

void Garage::UnlockVehicleSuccess() {
    GetNowCar().isunlcok = true;
    FreashPage();
    Sounds::Play("Buy");
}

void Garage::ChangeColor(const Notification& notification) {
    GetNowCar().nowpaint = ItemOf(notification);
    ShowNewItem("Paint");
}

void Garage::ChangeWheel(const Notification& notification) {
    GetNowCar().nowwheel = ItemOf(notification);
    ShowNewItem("WheelUpdate");
}

void Garage::ChangeBoard(const Notification& notification) {
    SideRails::Choose(GetNowCar(), *ItemOf(notification));
    ShowNewItem("WheelUpdate");
}

void Garage::ShowNewItem(std::string_view sound) {
    NotificationCenter::DefaultCenter().PostNotification(this, "FreashPartyBusSurface");
    Sounds::Play(sound);
}

void Garage::Play() {
    InvokeAfter(playDelay, &Garage::DelayPlay);
}

void Garage::DelayPlay() {
    // The lock is tested when the delay has run out, so the bus on show at that moment counts, not
    // the one at the click.
    if (!GetNowCar().isunlcok)
        return;
    // Stored before the panel opens; LoadBuses reads this key to select the same bus when the
    // screen is next loaded.
    Main::User().nowcar = GetNowCar().Key();
    WidgetPushData{.id = WidgetName::ModesSelectPanel, .lastActive = true}.Push();
}

void Garage::OnBack() {
    ChangeScene::StartChange("Cover");
}

void Garage::GoShop() {
    Shop::Visit();
}
