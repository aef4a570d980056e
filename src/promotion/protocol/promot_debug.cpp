/*
 * Writes the client's log lines to the engine's log. Each logging function picks a level and a
 * prefix and hands the message to Write, which stamps it through AppendInfo and adds the entity
 * that it is about. Only Log asks the debug switch, which is kept per run. Quote prepares outside
 * text before callers put it into a message.
 */
#include "promotion/protocol/promot_debug.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/text.h"
#include "engine/scene/ref.h"
#include "foundation/audio_time/clock_texts.h"

namespace PromotSystem {
namespace {

using engine::LogLevel;

/// Enough of an answer to see what went wrong, and little enough that a huge one does not flood the log.
constexpr size_t longestQuote = 2'000; // bytes

engine::PerRun<bool> showDebug;

// The prefix stands before the stamped message and the context after it; a null context adds
// nothing.
void Write(LogLevel level, std::string_view prefix, std::string_view message, const engine::Entity* context) {
    std::string line = std::string(prefix) + PromotDebug::AppendInfo(message);
    if (context)
        line += " <" + context->Summary() + ">";
    engine::Log(level, line);
}

} // namespace

bool PromotDebug::showDebugLog() {
    return *showDebug;
}

void PromotDebug::SetDebug(bool show) {
    *showDebug = show;
}

void PromotDebug::Log(std::string_view message) {
    if (*showDebug)
        Write(LogLevel::Info, "", message, nullptr);
}

void PromotDebug::Log(std::string_view message, const engine::Entity& context) {
    if (*showDebug)
        Write(LogLevel::Info, "", message, &context);
}

void PromotDebug::PrintMessage(std::string_view message) {
    Write(LogLevel::Info, "", message, nullptr);
}

void PromotDebug::PrintMessage(std::string_view message, const engine::Entity& context) {
    Write(LogLevel::Info, "", message, &context);
}

void PromotDebug::LogWarning(std::string_view message) {
    Write(LogLevel::Warning, "", message, nullptr);
}

void PromotDebug::LogWarning(std::string_view message, const engine::Entity& context) {
    Write(LogLevel::Warning, "", message, &context);
}

void PromotDebug::LogError(std::string_view message) {
    Write(LogLevel::Error, "", message, nullptr);
}

void PromotDebug::LogError(std::string_view message, const engine::Entity& context) {
    Write(LogLevel::Error, "", message, &context);
}

void PromotDebug::LogToDoTestInfo(std::string_view message) {
    Write(LogLevel::Warning, " <- todo test log -> ", message, nullptr);
}

void PromotDebug::LogToDoTestInfo(std::string_view message, const engine::Entity& context) {
    Write(LogLevel::Warning, " <- todo test log -> ", message, &context);
}

std::string PromotDebug::AppendInfo(std::string_view message) {
    // The message goes in as an argument, so braces in it, as in quoted JSON, are not taken for
    // placeholders.
    return fmt::format(fmt::runtime(additionInfoFormat), message, RealTimeText());
}

std::string PromotDebug::Quote(std::string_view outsideText) {
    // The way through characters and back replaces damaged UTF-8. A text of exactly 2000 bytes
    // still goes whole.
    if (outsideText.size() <= longestQuote)
        return engine::FromCharacters(engine::ToCharacters(outsideText));

    // The cut counts bytes and may split a character, whose first bytes then count as damaged. A
    // text of 5000 bytes ends with "… (5000 bytes in all)".
    const std::u32string shown = engine::ToCharacters(outsideText.substr(0, longestQuote));
    return fmt::format("{}… ({} bytes in all)", engine::FromCharacters(shown), outsideText.size());
}

} // namespace PromotSystem
