#pragma once

#include "frontend/meters/stored_wait.h"
#include "services/hub/sdk_component.h"

/// The timer of a meter that gains a unit after each wait of real time, also while the game is closed.
class RefillingMeter : public SDKComponent {
public:
    /// When the next unit is due, as a YearSecondsStamp.
    double lastLifeTime = 0;
    float oneLifeWaitTime = 0; // seconds

protected:
    struct Refill {
        int units = 0;
        /// Until the unit was due, so 0 or less when there are units. None after an absence of more than a wait.
        std::optional<float> secondsLeft;
    };

    /// Takes up the stored wait. True at the very first start, which `startedKey` marks.
    bool StartTimer(std::string_view startedKey, std::string dueKey, float secondsAUnit);
    /// What has come due since the last call. Taking any begins a whole new wait.
    Refill TakeRefill();

private:
    StoredWait timer;

    DESCRIBE(RefillingMeter, SDKComponent, lastLifeTime, oneLifeWaitTime)
};
