/*
 * Sends a tap either to a rewarded ad or, when none is ready, to an info window that says so.
 */
#include "frontend/rewards/ads/no_ad_available.h"

#include "foundation/ui/info_windows_ctrl.h"
#include "services/hub/sdk_manager.h"

void NoADAvailable::ShowTip() {
    InfoWindowsCtrl::AddInfo(nullptr, InfoWindowsCtrl::notAdCheckinternet, "", true);
}

void NoADAvailable::WatchOrShowTip(engine::Ref<SDKComponent> viewer) {
    if (SDKManager::Instance()->IsRewardAdReady())
        SDKManager::Instance()->WatchRewardAd(viewer);
    else
        ShowTip();
}
