#pragma once

#include "engine/core/clock.h"
#include "engine/core/text.h"

// The clocks as the log lines write them.

/// Seconds since the start, as many lines end.
inline std::string RealTimeText() {
    return engine::ToText(static_cast<float>(engine::Clock::RealTime()));
}

/// The same by the clock that stands still in a pause.
inline std::string GameTimeText() {
    return engine::ToText(static_cast<float>(engine::Clock::ScaledTime()));
}
