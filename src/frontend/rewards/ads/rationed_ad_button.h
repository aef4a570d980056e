#pragma once

#include "frontend/meters/stored_wait.h"
#include "services/hub/sdk_component.h"

namespace engine {
class Label;
}

/// A button that rewards a few ads in a row and then cools down. The count and the cool-down outlast the run.
class RationedAdButton : public SDKComponent {
public:
    /// Begins its stored keys. Buttons with the same one share a ration.
    std::string keyWord;
    /// Counts the cool-down down; may be none.
    engine::Ref<engine::Label> text;
    int watchTimes = 3;
    float waitTime = 600; // seconds
    engine::Event<> OnReward;

    /// An ad was ready when it last looked.
    bool nowAdState = false;
    /// It is cooling down, until the YearSecondsStamp `lastTime`.
    bool wait = false;
    double lastTime = 0;

protected:
    void LoadRation();
    /// Counts a reward, and starts the cool-down after the last of a ration.
    void SpendRation();
    /// The seconds left. Ends the cool-down when there are none.
    float CoolDown();

private:
    StoredWait CoolDownWait() const { return {keyWord + "LastReTime", waitTime}; }
    void SetWaiting(bool waiting);

    DESCRIBE(RationedAdButton, SDKComponent, keyWord, text, watchTimes, waitTime, OnReward, nowAdState, wait, lastTime)
};
