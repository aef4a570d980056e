/*
 * Connects an ad button to a refill: a click asks SDKManager for the ad, and its finish runs
 * SuccessWatchADs, in which the derived panel refills its meter and closes.
 */
#include "frontend/meters/panels/refill_panel.h"

#include "engine/audio/sounds.h"
#include "foundation/notifications/notification_center.h"
#include "frontend/rewards/ads/reward_watch_ad_button.h"
#include "services/hub/sdk_manager.h"

using namespace engine;

void RefillPanel::OnClickWatchVideo(RewardWatchAdButton& button) {
    SDKManager::Instance()->WatchRewardAd(&button);
}

void RefillPanel::SuccessWatchADs() {
    Sounds::Play("Buy");
    // The refill comes first, because OnClose destroys the panel's object.
    Refill();
    OnClose();
}

void RefillPanel::OnFirstFrame() {
    if (WatchReward) {
        const Ref<RefillPanel> panel = this;
        WatchReward->finishWatchAdAction = [panel] { panel->SuccessWatchADs(); };
        WatchReward->availableActionButton = [panel](RewardWatchAdButton& button) { panel->OnClickWatchVideo(button); };
    }
    CheckBuyState();
    NotificationCenter::DefaultCenter().AddObserver(this, meterChanged);
}
