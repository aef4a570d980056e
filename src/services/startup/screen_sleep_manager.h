#pragma once

#include "engine/scene/scene.h"

/// Keeps the screen awake while the game has the focus. The first one lives for the whole run.
class ScreenSleepManager : public engine::Component {
public:
    bool disableScreenSleepWhenFocuson = true;
    /// Also at a pause, and when the focus is lost.
    bool enableScreenSlepWhenQuit = true;

    void SetScreenNeverSleep();
    void SetScreenSleepWithSystemSetting();

private:
    void OnFirstFrame() override;
    void OnFocus(bool hasFocus) override;
    void OnAppPause(bool paused) override;
    void OnQuit() override;

    void Follow(std::string_view event, bool inUse);

    static inline engine::StaticRef<ScreenSleepManager> _instance;

    DESCRIBE(ScreenSleepManager, Component, disableScreenSleepWhenFocuson, enableScreenSlepWhenQuit, _instance,
             SetScreenNeverSleep, SetScreenSleepWithSystemSetting)
};
