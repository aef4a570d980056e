/*
 * Shows one map's record as a button and handles choosing and unlocking it. The choice lives in
 * the user data: a click or an unlock writes it and posts a notification, on which each button
 * compares its own key with it. The chosen one then posts "FreashInfo", fills the large view and
 * brings its buy buttons into place, while the others move theirs away. Cash and a rewarded ad
 * both end in Unlock.
 */
#include "frontend/screens/maps/scene_button.h"

#include "engine/audio/sounds.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/data/game_data_extensions.h"
#include "foundation/data/main.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/sceneflow/loading.h"
#include "foundation/ui/info_windows_ctrl.h"
#include "foundation/ui/toggle_active.h"
#include "foundation/widgets/tweens/ui_tween.h"
#include "frontend/rewards/ads/no_ad_available.h"
#include "frontend/rewards/shop.h"
#include "frontend/screens/maps/map_view_info.h"
#include "frontend/unlocking/cash_payment.h"

using namespace engine;

namespace {

// SceneSelect posts the same word as a literal, so the two must change together.
constexpr auto choiceChanged = "FreashSceneChoose";
const Color lockedTint{0.5f, 0.5f, 0.5f, 0.5f};
const Vec3 offScreen{0, -100'000, 0};

Vec3 PositionOf(std::string_view marker) {
    return Ref(FindObject(marker))->Pose().Position();
}

} // namespace

void SceneButton::OnCreate() {
    NotificationCenter::DefaultCenter().AddObserver(this, choiceChanged);
}

void SceneButton::LoadData(const std::string& key) {
    data = GameDataExtensions::Fetch<SceneDataRecord>(key);
    view->sprite = Resources::Load<Texture>("Icon/" + data->viewImage.Get());
    needCoin->text = ToText(data->money.Get());
    sceneName->text = ToUpper(data->sceneShowName.Get());

    const bool locked = !data->isunlcok;
    view->color = locked ? lockedTint : colors::white;
    ToggleActive(lockImage, locked);
    // The controls become siblings of this button, so they no longer move with it. Only the lock
    // decides whether they are active.
    for (const Ref<SceneObject>& control : {buyButton, buyButton2}) {
        control->SetActive(locked);
        control->SetParent(Object().Parent());
    }
}

void SceneButton::FreashSceneChoose() {
    // A notification may arrive before LoadData has supplied a record.
    if (!data)
        return;

    ToggleActive(outLine, IsChosen());
    if (IsChosen())
        return ShowAsChosen();
    // Moved out of sight instead of switched off, so the active state goes on showing the lock
    // alone.
    buyButton->Pose().SetPosition(offScreen);
    buyButton2->Pose().SetPosition(offScreen);
}

bool SceneButton::IsChosen() const {
    return data->Key() == Main::User().nowScene.Get();
}

void SceneButton::ShowAsChosen() {
    // SceneSelect takes the sender as the chosen button, so this must be posted by the button
    // itself.
    NotificationCenter::DefaultCenter().PostNotification(this, "FreashInfo");
    buyButton->Pose().SetPosition(PositionOf("BuyPosition1"));
    buyButton2->Pose().SetPosition(PositionOf("BuyPosition2"));

    const bool locked = !data->isunlcok;
    Ref(FindFirst<MapViewInfo>())->Show(view->sprite, sceneName->text, locked);
    locked ? UITween::ShowTween("LockMapButton") : UITween::HideTween("LockMapButton");
}

void SceneButton::OnClick() {
    // Tested before the choice is written below; otherwise the first click on an open map would
    // already count as the second.
    if (data->isunlcok && IsChosen())
        Loading::LoadScene("Garage");
    Main::User().nowScene = data->Key();
    NotificationCenter::DefaultCenter().PostNotification(this, choiceChanged);
}

void SceneButton::OnBuy() {
    // Nothing is paid yet: the window is given "BuyYes" as its answer, and the payment is made
    // there.
    InfoWindowsCtrl::AddInfo(&Object(), "Do you wanna unlock this MAP?", "BuyYes");
}

void SceneButton::BuyYes() {
    // The lock is tested again before paying, since an ad may have opened the map while the
    // question stood.
    if (!data->isunlcok && PayOrOfferShop(*this, data->money, "Not enough cash!\nDo you wanna buy some?"))
        Unlock();
}

void SceneButton::Unlock() {
    // A copy, because LoadData takes the key by reference and replaces the record it came from.
    const std::string key = data->Key();
    data->isunlcok = true;
    Main::User().nowScene = key;
    LoadData(key);
    Sounds::Play("Buy");
    NotificationCenter::DefaultCenter().PostNotification(this, choiceChanged);
}

void SceneButton::WhyNoAd() {
    NoADAvailable::ShowTip();
}

void SceneButton::GoShop() {
    Shop::Visit();
}
