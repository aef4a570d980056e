/*
 * Drives one item button through its locked and unlocked looks and its purchase. LoadData must run
 * first, since both looks and the click read the shared record it stores. A click on an unlocked
 * item posts the notification for its type; on a locked one it asks the unlock question and hands
 * over BuyYes and WatchBuyOk by name as the answers. Both answers end in UnlockAndUse, so an item
 * goes on the bus as soon as it is obtained.
 */
#include "frontend/garage/item_buy_button.h"

#include "engine/audio/sounds.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/notifications/notification_center.h"
#include "frontend/rewards/ads/watch_ad_to_unlock_item.h"
#include "frontend/rewards/shop.h"
#include "frontend/unlocking/cash_payment.h"

using namespace engine;

namespace {

struct ItemKind {
    const char* question;
    const char* notification;
};

/// By the button's type.
constexpr std::array<ItemKind, 3> kinds{{
    {"Do you wanna unlock this tyre?", "ChangeWheel"},
    {"Do you wanna unlock this paint?", "ChangeColor"},
    {"Do you wanna unlock this side rail?", "ChangeBoard"},
}};

// Halves the colour channels but sets alpha to 1, so white becomes an opaque grey of 0.5.
Color Dimmed(Color color) {
    return {color.r / 2, color.g / 2, color.b / 2, 1};
}

} // namespace

void ItemBuyButton::LoadData(std::shared_ptr<ItemRecord> item) {
    data = std::move(item);
    data->isunlcok ? SetUnLock() : SetLock();
}

void ItemBuyButton::SetUnLock() {
    paintColor->color = type == paintType ? data->paintcolor.Get() : colors::white;
    if (type == wheelType)
        ShowIcon(data->icon);
    if (type == sideRailType)
        ShowIcon("Installed");

    button->color = colors::white;
    carlock->Object().SetActive(false);
}

void ItemBuyButton::SetLock() {
    if (type == paintType)
        paintColor->color = Dimmed(data->paintcolor);
    if (type == wheelType)
        ShowIcon(data->icon);

    button->color = Dimmed(colors::white);
    carlock->Object().SetActive(true);
    needmoney->SetText(ToText(data->money.Get()));
}

void ItemBuyButton::ShowIcon(const std::string& name) {
    paintColor->sprite = Resources::Load<Texture>("Icon/" + name);
}

void ItemBuyButton::OnClick() {
    Sounds::Play("Menu_Click01");
    if (data->isunlcok)
        ChangeData();
    else
        WatchAdToUnlockItem::AddInfo(&Object(), kinds.at(type).question, ToText(data->money.Get()), "BuyYes",
                                     "WatchBuyOk");
}

void ItemBuyButton::ChangeData() {
    NotificationCenter::DefaultCenter().PostNotification(this, kinds.at(type).notification);
}

// The flag is tested before the payment, so a second yes does not charge for an item already
// unlocked.
void ItemBuyButton::BuyYes() {
    if (!data->isunlcok && PayOrOfferShop(*this, data->money, "Not enough cash!\nDo you wanna buy some?", "OnClick"))
        UnlockAndUse();
}

void ItemBuyButton::WatchBuyOk() {
    UnlockAndUse();
}

// The flag is set in the shared record, so other holders of that record see the unlock too.
void ItemBuyButton::UnlockAndUse() {
    data->isunlcok = true;
    SetUnLock();
    ChangeData();
    Sounds::Play("Buy");
}

void ItemBuyButton::GoShop() {
    Shop::Visit();
}
