/*
 * Pays coins for an ad and shows one of three tweened looks. OnFrame watches for an ad to become
 * ready and runs the cool-down kept by the base class, and ShowState picks the look, with the wait
 * going before ad readiness. A reward clears nowAdState, which lets OnFrame notice the next ready
 * ad as a change.
 */
#include "frontend/rewards/ads/shop_wacth_ad.h"

#include "engine/ui/graphics/label.h"
#include "foundation/data/main.h"
#include "foundation/widgets/tweens/ui_tween.h"
#include "services/hub/sdk_manager.h"

using namespace engine;

namespace {

constexpr std::string_view readyLook = "WatchAd", noAdLook = "NoAdToWatch", waitLook = "Wait";
constexpr float secondsAMinute = 60;

void ShowOnly(std::string_view shown) {
    for (const std::string_view look : {readyLook, noAdLook, waitLook})
        look == shown ? UITween::SetTweenTarget(look) : UITween::SetTweenHide(look);
}

} // namespace

void ShopWacthAd::OnWatchVideo() {
    SDKManager::Instance()->WatchRewardAd(this);
}

void ShopWacthAd::ChangeCoin(int count) {
    Main::User().money += count;
}

void ShopWacthAd::OnRewardAdCompleted() {
    LogInfo("{}OnRewardAdCompleted -> Add Coin Count :{}", Object().name, coinCount);
    ChangeCoin(coinCount);
    SpendRation();

    // Without a cool-down it waits only for the next ad.
    nowAdState = false;
    ShowOnly(waitLook);
    OnReward.Raise();
}

void ShopWacthAd::OnFirstFrame() {
    nowAdState = SDKManager::Instance()->IsRewardAdReady();
    LoadRation();
    ShowState();
}

void ShopWacthAd::OnFrame() {
    // Looks only for the change to ready. An ad that is lost again does not alter the look, as
    // nowAdState is cleared by a reward alone.
    if (!nowAdState && SDKManager::Instance()->IsRewardAdReady()) {
        nowAdState = true;
        ShowState();
    }
    if (!wait)
        return;

    // Rounded up, so 61 seconds show as 2 and the last minute as 1 until nothing is left.
    const float minutesLeft = std::ceil(CoolDown() / secondsAMinute);
    if (text)
        text->SetText(ToText(minutesLeft));
    // CoolDown clears wait when the time is up, so this is true just once, on the frame that ends
    // it.
    if (!wait)
        ShowState();
}

void ShopWacthAd::ShowState() {
    if (wait)
        ShowOnly(waitLook);
    else
        ShowOnly(nowAdState ? readyLook : noAdLook);
}
