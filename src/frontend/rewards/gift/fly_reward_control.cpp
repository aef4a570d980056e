/*
 * Alternates between waiting and showing a flying gift. Between shows OnFrame counts nowTime down,
 * then starts a show that sends the gift along a random path and changes the playlist. ShowOver,
 * which a watched ad also calls, hides the gift, refills the countdown and brings the old playlist
 * back. isShowing keeps the two phases apart: the countdown rests during a show, and a second
 * ShowOver has no effect.
 */
#include "frontend/rewards/gift/fly_reward_control.h"

#include "engine/audio/playlist_controller.h"
#include "foundation/ui/info_windows_ctrl.h"
#include "frontend/rewards/gift/dialog_panel_fly_reward.h"
#include "frontend/rewards/gift/fly_follow_spline.h"
#include "frontend/rewards/gift/fly_rewards_demo.h"
#include "services/analytics/analytics_event.h"
#include "services/log_words.h"

using namespace engine;

Ref<FlyFollowSpline> FlyRewardControl::flyFollowSpline() {
    if (!follower)
        follower = Object().FindBelow<FlyFollowSpline>(Among::All);
    return follower;
}

void FlyRewardControl::Init() {
    DropDead(pathList);
    flyFollowSpline();
    flyingGift->SetActive(false);
    nowTime = intervalTime;
}

void FlyRewardControl::StartShow() {
    ChangeToGiftStateMusic();
    flyingGift->SetActive(true);
    isShowing = true;

    const Ref<Spline> path = RandomGiftPath();
    // The path must be set before ReStart, because StartMove waits for the spline it finds there
    // and puts the gift at its start.
    flyFollowSpline()->Spline = path;
    flyFollowSpline()->ReStart();

    AnalyticsEvent::LogEventName("Fly Git StartShow");
    LogInfo("{} StartShow {} --> Time {}", Object().name, path ? path->Object().name : "", GameTimeText());
}

void FlyRewardControl::ShowOver() {
    if (!isShowing)
        return;

    LogInfo("{} ShowOver --> Time {}", Object().name, GameTimeText());
    flyingGift->SetActive(false);
    isShowing = false;
    nowTime = intervalTime;
    ChangeToNormalMusic();
}

Ref<Spline> FlyRewardControl::RandomGiftPath() {
    if (!pathList.empty())
        return Chance().Pick(pathList);

    LogError("Empty Gift path");
    return flyFollowSpline()->Spline;
}

std::string FlyRewardControl::RandomGiftBgMusic() const {
    std::vector<std::string> candidates = giftBGMusics;
    // The usual playlist is taken out of the choice so that the gift's music stands out from it.
    // If nothing is left, as with a list of just "GIFT" while "GIFT" is the usual one, the usual
    // one is kept.
    if (const auto usual = std::ranges::find(candidates, gameBGMusic); usual != candidates.end())
        candidates.erase(usual);
    return candidates.empty() ? gameBGMusic : Chance().Pick(candidates);
}

void FlyRewardControl::ChangeToGiftStateMusic() {
    // Stored before the new playlist starts: RandomGiftBgMusic compares against it, and
    // ChangeToNormalMusic returns to it.
    gameBGMusic = Ref(PlaylistController::Current())->startPlaylist;
    PlaylistController::Start(RandomGiftBgMusic());
}

void FlyRewardControl::ChangeToNormalMusic() {
    PlaylistController::Start(std::exchange(gameBGMusic, ""));
}

void FlyRewardControl::OnClickGift() {
    const Ref<FlyRewardControl> self = this;
    dialogPanel_FlyReward->ShowInfo({.info = "Get a gift by watching a short video!",
                                     .onWatched = [self] { self->OnWatchAdSucceed(); },
                                     .onNoAd = [self] { self->OnNoAD(); },
                                     .title = confirmTitle});
    AnalyticsEvent::LogEventName("Fly Git On Click Gift");
}

void FlyRewardControl::OnWatchAdSucceed() {
    watchAdSucceedEvents.Raise();
    ShowOver();
    AnalyticsEvent::LogEventName("Fly Git OnWatchAdSucceed");
}

void FlyRewardControl::OnNoAD() {
    dialogPanel_FlyReward->ShowInfo(
        {.info = InfoWindowsCtrl::notAdCheckinternet, .isTip = true, .title = noAdDialogTitle});
}

void FlyRewardControl::OnFrame() {
    if (isShowing)
        return;

    // Once the countdown has run out, the question is asked again each frame, so a show with
    // nothing to give is put off rather than skipped for another interval.
    if (nowTime > 0)
        nowTime -= Clock::FrameTime();
    else if (IsWorthShowing())
        StartShow();
}

bool FlyRewardControl::IsWorthShowing() const {
    // A gift without a FlyRewardsDemo above it has no such condition and shows whenever its time
    // comes.
    const FlyRewardsDemo* rewards = Object().FindAbove<FlyRewardsDemo>();
    return !rewards || rewards->HasSomethingToGive();
}
