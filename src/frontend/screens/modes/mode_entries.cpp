/*
 * Starts the career or free ride from its button. PlayMode first records the mode in ModeInfo and
 * has the base class announce it, then waits a short delay before DelayPlay changes the scene.
 * Free ride also checks the fuel before it schedules that start.
 */
#include "frontend/screens/modes/mode_entries.h"

#include "foundation/data/mode_info.h"
#include "foundation/notifications/notification_center.h"
#include "frontend/meters/oil_adder.h"
#include "frontend/screens/title/career.h"

namespace {

constexpr float startDelay = 0.1f; // seconds
constexpr float leastFuel = 1;     // percent

} // namespace

bool ModeSelect_Career::IsCurrentMode() const {
    return !ModeInfo::GetSington()->IsFreeMode();
}

void ModeSelect_Career::PlayMode() {
    SaveChangeMode();
    InvokeAfter(startDelay, &ModeSelect_Career::DelayPlay);
}

void ModeSelect_Career::SaveChangeMode() {
    // Set before the base call, which posts SetModeUI: the observer picks what to show by
    // IsCurrentMode, and that reads this flag.
    ModeInfo::GetSington()->SetIsFreeMode(false);
    ModeSelectBaseButton::SaveChangeMode();
}

void ModeSelect_Career::DelayPlay() {
    StartCareer();
    ModeSelectBaseButton::PlayMode();
}

bool ModeSelect_FreeRide::isUnlock() const {
    return ModeInfo::GetSington()->IsFreeModeIsUnLock() || debugUnlock;
}

void ModeSelect_FreeRide::SetIsUnlock(bool unlocked) {
    ModeInfo::GetSington()->SetIsFreeModeIsUnLock(unlocked);
}

bool ModeSelect_FreeRide::IsCurrentMode() const {
    return ModeInfo::GetSington()->IsFreeMode();
}

void ModeSelect_FreeRide::PlayMode() {
    SaveChangeMode();
    // The mode is already saved here, so free ride stays the current mode even when the fuel falls
    // short. Exactly 1 percent is enough to start.
    if (OilAdder::GetSington()->OilPesent() < leastFuel)
        NotificationCenter::DefaultCenter().PostNotification(this, OilAdder::fuelWanted);
    else
        InvokeAfter(startDelay, &ModeSelect_FreeRide::DelayPlay);
}

void ModeSelect_FreeRide::SaveChangeMode() {
    ModeInfo::GetSington()->SetIsFreeMode(true);
    ModeSelectBaseButton::SaveChangeMode();
}

void ModeSelect_FreeRide::DelayPlay() {
    LoadGameScene("ingame");
    ModeInfo::GetSington()->SetIsFreeMode(true);
    ModeInfo::GetSington()->SetHaveEnteredFreeMode(true);
    ModeSelectBaseButton::PlayMode();
}
