/*
 * Passes log lines to one process-wide sink, standard error until ReplaceLogSink swaps it; after
 * an empty sink is set, Log throws std::bad_function_call.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

void WriteToStandardError(LogLevel level, std::string_view line) {
    // Indexed by the value of LogLevel, so the order must match the enum.
    constexpr const char* prefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
}

LogSink currentSink = WriteToStandardError;

} // namespace

LogSink ReplaceLogSink(LogSink sink) {
    return std::exchange(currentSink, std::move(sink));
}

void Log(LogLevel level, std::string_view line) {
    currentSink(level, line);
}

} // namespace engine
