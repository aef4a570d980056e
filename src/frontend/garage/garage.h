#pragma once

#include "foundation/data/records.h"
#include "foundation/notifications/notification_center.h"
#include "services/hub/sdk_component.h"

namespace engine {
class Label;
class Slider;
} // namespace engine

class ItemListCtrl;
class UnlockAllItems_Cars;
class UnlockTypePanel;

/// The screen on which the player browses the buses, buys, dresses and upgrades one, and sets off with it.
class Garage : public SDKComponent {
public:
    static constexpr int fullUpgradeLevel = 5;

    /// May be none.
    engine::Ref<UnlockAllItems_Cars> unlockAllCars;
    engine::Ref<UnlockTypePanel> unlockPanel;
    /// The index of the bus on show.
    int nowCar = 0;
    RecordList<CarRecord> cars;
    std::vector<engine::Ref<engine::SceneObject>> carShows;
    engine::Ref<engine::Transform> busSpace;
    engine::Ref<engine::SceneObject> leftButton, rightButton;
    engine::Ref<ItemListCtrl> paints, wheels, borads;
    engine::Ref<engine::Slider> speedLevel, speedMaxLevel, handlLevel, handlMaxLevel;
    engine::Ref<engine::Label> upDateNeedMoney;
    /// The tween "CarLock" is shown.
    bool isnowPageLock = false;
    engine::Ref<engine::SceneObject> daily;

    CarRecord& GetNowCar() const { return *cars.at(nowCar); }
    void FreashPage();
    void FreshUnlockAllItem();
    void OnLeft() { Browse(-1); }
    void OnRight() { Browse(1); }

    // The tabs.
    void PaintClick();
    void WheelClick();
    void UpgradeClick();
    void BoardClick();

    // One more upgrade, for cash or for an ad. A fully upgraded bus takes neither.
    void OnClickUpdate();
    void UpgradeYes();
    void OnFullUpdate();
    void OnRewardAdCompleted() override { UpgradeVehicleSuccess(); }
    void UpgradeVehicleSuccess();

    void BuyCar();
    void BuyCarYes();
    void UnlockVehicleSuccess();

    // The sender is the item's button.
    void ChangeColor(const Notification& notification);
    void ChangeWheel(const Notification& notification);
    void ChangeBoard(const Notification& notification);

    void Play();
    /// Opens the mode panel, unless the bus on show is locked.
    void DelayPlay();
    void OnBack();
    void GoShop();

private:
    void OnFirstFrame() override;

    void LoadBuses();
    void Browse(int step);
    void ShowLock(bool locked);
    void ShowUpgrades(const CarRecord& bus);
    bool CanUpgrade() const { return GetNowCar().nowLevel < fullUpgradeLevel; }
    void ShowNewItem(std::string_view sound);

    DESCRIBE(Garage, SDKComponent, unlockAllCars, unlockPanel, nowCar, cars, carShows, busSpace, leftButton,
             rightButton, paints, wheels, borads, speedLevel, speedMaxLevel, handlLevel, handlMaxLevel, upDateNeedMoney,
             isnowPageLock, daily, FreashPage, FreshUnlockAllItem, OnLeft, OnRight, PaintClick, WheelClick,
             UpgradeClick, BoardClick, OnClickUpdate, UpgradeYes, OnFullUpdate, UpgradeVehicleSuccess, BuyCar,
             BuyCarYes, UnlockVehicleSuccess, ChangeColor, ChangeWheel, ChangeBoard, Play, DelayPlay, OnBack, GoShop)
};
