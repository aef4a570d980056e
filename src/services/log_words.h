#pragma once

#include "foundation/audio_time/clock_texts.h"

#include <functional>

// What the log lines of the services are made of.

/// A callback with the name that the log gives it. It may be empty.
struct LoggedCallback {
    std::string_view name = "Null";
    std::function<void()> call;
};
