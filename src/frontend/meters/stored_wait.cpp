#include "frontend/meters/stored_wait.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/storage/stored_settings.h"

#include <cmath>

using namespace engine;

namespace {

constexpr double secondsADay = 86'400;
/// So that rounding is not taken for a clock that was set back.
constexpr double slackSeconds = 1;

} // namespace

double YearSecondsStamp() {
    const LocalTime now = Clock::Now();
    return now.dayOfYear * secondsADay + (now.hour * 60 + now.minute) * 60 + now.second;
}

std::optional<double> StoredWait::End() const {
    const std::optional<double> end = ParseDouble(StoredSettings::Text(key));
    return end && std::isfinite(*end) ? end : std::nullopt;
}

double StoredWait::Restart() const {
    const double end = YearSecondsStamp() + length;
    StoredSettings::SetText(key, ToText(end));
    return end;
}

float StoredWait::SecondsUntil(double& end) const {
    double left = end - YearSecondsStamp();

    // A stamp holds no year, so one from before New Year seems to lie far ahead.
    if (left > length + secondsADay)
        left -= LocalTime::DaysInYear(Clock::Now().year - 1) * secondsADay;

    if (left > length + slackSeconds) {
        end = Restart();
        return length;
    }
    return static_cast<float>(left);
}
