/*
 * Runs a single pop-up that sends one of two messages to its target and then destroys itself.
 * AddInfo fills it in, and a purchase or a finished ad ends in Answer.
 */
#include "frontend/rewards/ads/watch_ad_to_unlock_item.h"

#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/ui/final_position.h"
#include "frontend/rewards/ads/no_ad_available.h"
#include "services/hub/sdk_manager.h"

using namespace engine;

void WatchAdToUnlockItem::AddInfo(Ref<SceneObject> target, std::string_view info, std::string_view itemText,
                                  std::string_view buyMessage, std::string_view watchMessage) {
    // Closing the old pop-up this way sends no message to its target.
    if (shown)
        shown->Close();

    shown = FinalPosition::OpenWindow("WatchAdToUnlockItem").Get<WatchAdToUnlockItem>();
    shown->info->SetText(info);
    shown->itemText->SetText(itemText);
    shown->target = target;
    shown->buyMessage = buyMessage;
    shown->watchMessage = watchMessage;
}

void WatchAdToUnlockItem::OnWatchAd() {
    // Without a message there is nothing an ad could earn, so the tap is ignored and the pop-up
    // stays open.
    if (watchMessage.empty())
        return;

    NoADAvailable::WatchOrShowTip(this);
}

void WatchAdToUnlockItem::OnFrame() {
    watchImage->sprite = SDKManager::Instance()->IsRewardAdReady() ? havead : noad;
}

void WatchAdToUnlockItem::Answer(const std::string& message) {
    // The pop-up closes even if the target is gone or the message is empty.
    if (target && !message.empty())
        target->Send(message);
    Close();
}
