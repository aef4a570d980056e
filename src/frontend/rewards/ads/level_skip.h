#pragma once

#include "services/hub/sdk_component.h"

class RewardWatchAdButton;

/// Has an ad button skip the level.
class WatchADsToSkipLevel : public engine::Component {
public:
    engine::Ref<RewardWatchAdButton> watchADToSkipLevel;

    void OnClickWatchVideo(RewardWatchAdButton& button);
    void SuccessSkipLevel();

private:
    void OnFirstFrame() override;

    DESCRIBE(WatchADsToSkipLevel, Component, watchADToSkipLevel, SuccessSkipLevel)
};

/// A button that skips the level for an ad, and is seen only while one is ready.
class SkipLevelButton : public SDKComponent {
public:
    void OnClick();
    void OnRewardAdCompleted() override;

private:
    void OnFrame() override;

    DESCRIBE(SkipLevelButton, SDKComponent, OnClick)
};

/// Hides the skip controls below it where there is nothing to skip to.
class NextLevelIsUnlock : public engine::Component {
public:
    void CheckShow();

private:
    void OnFirstFrame() override { CheckShow(); }

    DESCRIBE(NextLevelIsUnlock, Component, CheckShow)
};
