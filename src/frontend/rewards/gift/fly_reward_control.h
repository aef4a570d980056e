#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Spline;
}
class DialogPanel_FlyReward;
class FlyFollowSpline;

/// Sends a gift across the screen now and then, to its own music. A tap on it offers a reward for watching an ad.
class FlyRewardControl : public engine::Component {
public:
    float intervalTime = 120; // seconds of game time between two shows
    float nowTime = 120;      // until the next
    /// The playlist to return to; empty between shows.
    std::string gameBGMusic;
    std::vector<std::string> giftBGMusics{"GIFT"};
    std::string confirmTitle = "Rewarded";
    std::string noAdDialogTitle = "No Ad Available";
    engine::Ref<DialogPanel_FlyReward> dialogPanel_FlyReward;
    std::vector<engine::Ref<engine::Spline>> pathList;
    engine::Ref<engine::SceneObject> flyingGift;
    /// The reward.
    engine::Event<> watchAdSucceedEvents;
    bool isShowing = false;

    /// Found below it at the first need.
    engine::Ref<FlyFollowSpline> flyFollowSpline();

    void Init();
    void StartShow();
    /// Does nothing between shows.
    void ShowOver();
    void Close() { ShowOver(); }

    /// Without any path, the one that the gift already has.
    engine::Ref<engine::Spline> RandomGiftPath();
    std::string RandomGiftBgMusic() const;
    void ChangeToGiftStateMusic();
    void ChangeToNormalMusic();

    void OnClickGift();
    void OnWatchAdSucceed();
    void OnNoAD();

private:
    void OnFirstFrame() override { Init(); }
    void OnFrame() override;

    /// A gift whose reward would add nothing waits until it would.
    bool IsWorthShowing() const;

    engine::Ref<FlyFollowSpline> follower;

    DESCRIBE(FlyRewardControl, Component, intervalTime, nowTime, gameBGMusic, giftBGMusics, confirmTitle,
             noAdDialogTitle, dialogPanel_FlyReward, follower, pathList, flyingGift, watchAdSucceedEvents, isShowing,
             StartShow, ShowOver, Close, OnClickGift, OnWatchAdSucceed, OnNoAD)
};
