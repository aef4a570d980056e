#pragma once

#include "engine/scene/scene.h"
#include "foundation/data/records.h"

namespace engine {
class Label;
class UiImage;
} // namespace engine

/// One paint, set of wheels or side rail: a click puts it on the bus, or offers it while it is locked.
class ItemBuyButton : public engine::Component {
public:
    static constexpr int wheelType = 0, paintType = 1, sideRailType = 2;

    /// The swatch or the icon.
    engine::Ref<engine::UiImage> paintColor;
    engine::Ref<engine::UiImage> button;
    engine::Ref<engine::UiImage> carlock;
    engine::Ref<engine::Label> needmoney;
    std::shared_ptr<ItemRecord> data;
    int type = wheelType;

    void LoadData(std::shared_ptr<ItemRecord> item);
    void SetUnLock();
    void SetLock();

    void OnClick();
    /// Tells the garage to use the item.
    void ChangeData();

    // The answers of the unlock window and of the dialog.
    void BuyYes();
    void WatchBuyOk();
    void GoShop();

private:
    void ShowIcon(const std::string& name);
    void UnlockAndUse();

    DESCRIBE(ItemBuyButton, Component, paintColor, button, carlock, needmoney, data, type, SetUnLock, SetLock, OnClick,
             ChangeData, BuyYes, WatchBuyOk, GoShop)
};
