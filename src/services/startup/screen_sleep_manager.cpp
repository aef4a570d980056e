/*
 * Turns focus, pause and quit events into one question, whether the game is in use, and lets
 * Follow switch the system's keep-awake state accordingly. Each direction has its own public
 * switch, and with that off the state stays as it was.
 */
#include "services/startup/screen_sleep_manager.h"

#include "platform/os/os_services.h"

using namespace engine;
using platform::Os;

namespace {

// How the log writes the sleep time-out.
constexpr int neverSleep = -1;
constexpr int systemSetting = -2;

} // namespace

void ScreenSleepManager::SetScreenNeverSleep() {
    if (disableScreenSleepWhenFocuson)
        Os().KeepScreenAwake(true);
}

void ScreenSleepManager::SetScreenSleepWithSystemSetting() {
    if (enableScreenSlepWhenQuit)
        Os().KeepScreenAwake(false);
}

void ScreenSleepManager::OnFirstFrame() {
    // A later copy removes its whole object and returns before it can replace the first one or
    // touch the screen state.
    if (_instance) {
        Object().Destroy();
        return;
    }

    _instance = this;
    Object().KeepAcrossScenes();
    SetScreenNeverSleep();
}

void ScreenSleepManager::OnFocus(bool hasFocus) {
    Follow("OnFocus:" + ToText(hasFocus), hasFocus);
}

void ScreenSleepManager::OnAppPause(bool paused) {
    Follow("OnAppPause:" + ToText(paused), !paused);
}

void ScreenSleepManager::OnQuit() {
    Follow("OnQuit", false);
}

void ScreenSleepManager::Follow(std::string_view event, bool inUse) {
    if (inUse)
        SetScreenNeverSleep();
    else
        SetScreenSleepWithSystemSetting();
    // Reads the state back after the change, so the log shows what really holds even when a switch
    // blocked it.
    LogInfo("ScreenSleepManager.{}, sleepTimeout:{}", event, Os().IsScreenKeptAwake() ? neverSleep : systemSetting);
}
