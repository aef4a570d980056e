/*
 * Turns seconds into clock text by whole-number division.
 */
#include "frontend/meters/countdown_text.h"

#include "engine/core/maths.h"

#include <algorithm>
#include <fmt/core.h>

namespace {

constexpr int minute = 60, hour = 60 * minute, day = 24 * hour;

} // namespace

std::string MinutesText(float seconds) {
    const int whole = std::max(engine::Truncate(seconds), 0);
    return fmt::format("{:02}:{:02}", whole / minute, whole % minute);
}

std::string CountdownText(float seconds) {
    const int whole = engine::Truncate(seconds);
    if (whole < hour)
        return MinutesText(seconds);
    // For 90061 seconds, which is 25 hours and 61 seconds, the whole day drops out and the text is
    // 01:01:01.
    return fmt::format("{:02}:{}", whole % day / hour, MinutesText(whole % hour));
}
