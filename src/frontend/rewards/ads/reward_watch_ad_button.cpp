/*
 * Turns taps, rewards and ad readiness into calls on whatever actions the owner has set. OnFrame
 * polls the SDK and redraws on a change, while a tap asks the SDK afresh instead of relying on the
 * last poll. Unset actions are skipped.
 */
#include "frontend/rewards/ads/reward_watch_ad_button.h"

#include "engine/ui/graphics/ui_image.h"
#include "foundation/ui/toggle_active.h"
#include "frontend/rewards/ads/no_ad_available.h"
#include "services/hub/sdk_manager.h"

using namespace engine;

void RewardWatchAdButton::OnClickWatchVideo() {
    if (SDKManager::Instance()->IsRewardAdReady()) {
        Tell(availableAction, availableActionButton);
        return;
    }

    Tell(noAvailableAction, noAvailableActionButton);
    if (showNoVailableAdDialog)
        OnClickNoAvailableVideo();
}

void RewardWatchAdButton::OnClickNoAvailableVideo() {
    NoADAvailable::ShowTip();
}

void RewardWatchAdButton::SetAdState() {
    const bool ready = isAdReady.value_or(false);
    ToggleActive(adStateAvailableText, ready);
    ToggleActive(adStateNoAvailableText, !ready);
    if (adStateImage)
        adStateImage->sprite = ready ? availableSprite : noAvailableSprite;
}

void RewardWatchAdButton::OnFrame() {
    const bool ready = SDKManager::Instance()->IsRewardAdReady();
    // An empty isAdReady differs from both true and false, so the first frame sets the look either
    // way.
    if (std::exchange(isAdReady, ready) != ready)
        SetAdState();
}

// The actions come by value, so one that replaces the button's own actions does not destroy the
// function that is running.
void RewardWatchAdButton::Tell(std::function<void()> plain, std::function<void(RewardWatchAdButton&)> withButton) {
    if (plain)
        plain();
    if (withButton)
        withButton(*this);
}
