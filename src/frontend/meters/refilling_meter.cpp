/*
 * Measures real time against a stored due time and turns what is overdue into whole units.
 */
#include "frontend/meters/refilling_meter.h"

#include "engine/storage/stored_settings.h"

using namespace engine;

namespace {

/// Fills any meter, and is far from overflowing when it is added to one.
constexpr float mostUnits = 1e6f;

} // namespace

bool RefillingMeter::StartTimer(std::string_view startedKey, std::string dueKey, float secondsAUnit) {
    oneLifeWaitTime = secondsAUnit;
    timer = {std::move(dueKey), secondsAUnit};

    const bool isFirstStart = StoredSettings::Int(startedKey) == 0;
    if (isFirstStart)
        StoredSettings::SetInt(startedKey, 1);

    // Taking up the stored due time lets waits that ended while the game was closed still count.
    const std::optional<double> due = timer.End();
    lastLifeTime = due && !isFirstStart ? *due : timer.Restart();
    return isFirstStart;
}

RefillingMeter::Refill RefillingMeter::TakeRefill() {
    const float left = timer.SecondsUntil(lastLifeTime);
    if (left > 0)
        return {.secondsLeft = left};

    lastLifeTime = timer.Restart();
    if (left >= -oneLifeWaitTime)
        return {.units = 1, .secondsLeft = left};
    // A wait of 300 seconds overdue by 750 gives 2.5, cut to 2 units. The cap comes before
    // Truncate to keep the number within an int, even for a wait of 0.
    return {.units = Truncate(std::min(-left / oneLifeWaitTime, mostUnits)), .secondsLeft = std::nullopt};
}
