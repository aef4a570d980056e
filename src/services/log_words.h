#pragma once

#include "engine/core/clock.h"
#include "engine/core/text.h"

#include <functional>

// What the log lines of the services are made of.

/// Seconds since the start, as many lines end.
inline std::string RealTimeText() {
    return engine::ToText(static_cast<float>(engine::Clock::RealTime()));
}

/// The same by the clock that stands still in a pause.
inline std::string GameTimeText() {
    return engine::ToText(static_cast<float>(engine::Clock::ScaledTime()));
}

/// A callback with the name that the log gives it. It may be empty.
struct LoggedCallback {
    std::string_view name = "Null";
    std::function<void()> call;
};
