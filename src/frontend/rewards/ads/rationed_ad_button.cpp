/*
 * Keeps the ration in stored settings, under keys that begin with keyWord. LoadRation restores the
 * state, SpendRation counts each reward, and CoolDown has to be called while waiting, because it
 * is what ends the wait.
 */
#include "frontend/rewards/ads/rationed_ad_button.h"

#include "engine/ui/graphics/label.h"
#include "foundation/data/stored_flags.h"

using namespace engine;

namespace {

constexpr const char* allowedKey = "CanWatch";
constexpr const char* countKey = "CanWatchTimes";

} // namespace

void RationedAdButton::LoadRation() {
    wait = !StoredIntToBool(keyWord + allowedKey, 1);
    if (!wait)
        return;

    // A wait without a readable end could not run out, so it is dropped.
    if (const std::optional<double> end = CoolDownWait().End())
        lastTime = *end;
    else
        SetWaiting(false);
}

void RationedAdButton::SpendRation() {
    lastTime = CoolDownWait().Restart();

    // With watchTimes at 3 the stored count goes 1, 2, then back to 0 as the wait begins.
    const int watched = StoredSettings::Int(keyWord + countKey) + 1;
    wait = watched >= watchTimes;
    StoredSettings::SetInt(keyWord + countKey, wait ? 0 : watched);
    if (wait)
        SetWaiting(true);
}

float RationedAdButton::CoolDown() {
    // May also move lastTime, when the stored end lies too far ahead.
    const float left = CoolDownWait().SecondsUntil(lastTime);
    if (left <= 0)
        SetWaiting(false);
    return std::max(left, 0.0f);
}

void RationedAdButton::SetWaiting(bool waiting) {
    wait = waiting;
    BoolToStoredInt(keyWord + allowedKey, !waiting);
}
