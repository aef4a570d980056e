/*
 * Moves the player on a level once a rewarded ad has paid. WatchADsToSkipLevel lends its actions
 * to a RewardWatchAdButton, while SkipLevelButton is itself the ad's viewer, and both end in
 * SkipLevel. NextLevelIsUnlock switches its object off when Main allows no skip.
 */
#include "frontend/rewards/ads/level_skip.h"

#include "engine/audio/sounds.h"
#include "foundation/audio_time/time_manager.h"
#include "foundation/data/main.h"
#include "foundation/sceneflow/loading.h"
#include "frontend/rewards/ads/reward_watch_ad_button.h"
#include "services/hub/sdk_manager.h"

using namespace engine;

namespace {

void SkipLevel() {
    TimeManager::SetScale(1);

    Main& career = *Main::Sington();
    if (career.IsLastLevel()) {
        Loading::LoadScene("Cover");
        return;
    }
    career.SetNextLevelUnlock();
    // Raised before the load, because the scene that is loaded next has the same name as this one.
    career.GetUserData()->nowlevel += 1;
    Loading::LoadScene(Scenes::ActiveName());
}

} // namespace

void WatchADsToSkipLevel::OnClickWatchVideo(RewardWatchAdButton& button) {
    // The button is the viewer, so the reward comes back through its OnRewardAdCompleted to the
    // finishWatchAdAction set below.
    SDKManager::Instance()->WatchRewardAd(&button);
}

void WatchADsToSkipLevel::SuccessSkipLevel() {
    SkipLevel();
}

void WatchADsToSkipLevel::OnFirstFrame() {
    const Ref<WatchADsToSkipLevel> self = this;
    watchADToSkipLevel->availableActionButton = [self](RewardWatchAdButton& button) {
        self->OnClickWatchVideo(button);
    };
    watchADToSkipLevel->finishWatchAdAction = [self] { self->SuccessSkipLevel(); };
}

void SkipLevelButton::OnClick() {
    SDKManager::Instance()->WatchRewardAd(this);
}

void SkipLevelButton::OnRewardAdCompleted() {
    Sounds::StopEverything();
    SkipLevel();
}

void SkipLevelButton::OnFrame() {
    // Scaled to nothing rather than switched off, so that OnFrame goes on running and can bring it
    // back.
    Pose().SetLocalScale(Vec3(SDKManager::Instance()->IsRewardAdReady() ? 1 : 0));
}

void NextLevelIsUnlock::CheckShow() {
    if (!Main::Sington()->CanShowSkipLevelButton())
        Object().SetActive(false);
}
