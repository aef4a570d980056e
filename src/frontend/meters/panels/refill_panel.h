#pragma once

#include "services/hub/sdk_component.h"

namespace engine {
class Label;
}
class RewardWatchAdButton;

/// What the fuel panel and the life panel share: a countdown, and a refill for watching an ad.
class RefillPanel : public SDKComponent {
public:
    /// The notification that a meter has changed.
    static constexpr const char* meterChanged = "CheckBuyState";

    engine::Ref<RewardWatchAdButton> WatchReward;
    /// Covers the refill while the meter is full.
    engine::Ref<engine::SceneObject> watchADsMask;
    engine::Ref<engine::Label> remainTime_OneLife;

    virtual void CheckBuyState() = 0;
    virtual void FreshTime() = 0;
    void OnClickWatchVideo(RewardWatchAdButton& button);
    void SuccessWatchADs();
    virtual void OnClose() { Object().Destroy(); }

protected:
    void OnFirstFrame() override;

private:
    void OnFrame() override { FreshTime(); }
    virtual void Refill() = 0;

    DESCRIBE(RefillPanel, SDKComponent, WatchReward, watchADsMask, remainTime_OneLife, CheckBuyState, FreshTime,
             SuccessWatchADs, OnClose)
};
