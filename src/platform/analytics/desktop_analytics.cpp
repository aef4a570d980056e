/*
 * Writes events to a local file, each with its time, session and user. Record drops events until a
 * file is set and EnableCollection has been called; then it counts the session, builds one JSON
 * line and hands it to Append, which moves a full file aside before writing.
 */
#include "platform/analytics/desktop_analytics.h"

#include "engine/core/clock.h"
#include "engine/core/per_run.h"
#include "platform/callbacks.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

std::string Timestamp(const LocalTime& time) {
    return fmt::format("{}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute,
                       time.second);
}

} // namespace

AnalyticsSink& Analytics() {
    return DesktopAnalytics::Get();
}

DesktopAnalytics& DesktopAnalytics::Get() {
    static PerRun<DesktopAnalytics> sink;
    return *sink;
}

void DesktopAnalytics::CheckDependencies(std::function<void(DependencyStatus)> onAnswer) {
    CallLater(0, [this, onAnswer] { onAnswer(dependencyStatus); });
}

void DesktopAnalytics::SetUser(std::string id, std::string signUpMethod) {
    user = std::move(id);
    userSignUpMethod = std::move(signUpMethod);
}

void DesktopAnalytics::Record(const std::string& event, const std::optional<Parameter>& parameter) {
    if (!collecting || file.empty())
        return;

    // With a timeout of 1800 seconds, events at 100 and 2000 are 1900 apart, so the second one
    // opens a new session.
    if (Clock::RealTime() - std::exchange(lastEventTime, Clock::RealTime()) > sessionTimeout.count())
        ++session;

    Json entry{{"event", event},
               {"time", Timestamp(Clock::Now())},
               {"session", session},
               {"user", user},
               {"signUpMethod", userSignUpMethod}};
    if (parameter)
        entry["parameters"][parameter->name] = parameter->value;

    // An indent of -1 keeps the entry on one line, and replace substitutes invalid UTF-8 where
    // dump would otherwise throw.
    const bool written = Append(entry.dump(-1, ' ', false, Json::error_handler_t::replace));
    if (!std::exchange(failing, !written) && !written)
        throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
}

bool DesktopAnalytics::Append(const std::string& line) const {
    std::error_code failure;
    std::filesystem::create_directories(file.parent_path(), failure);
    // A missing file sets failure and skips the rename. A failed rename is ignored, and the line
    // is still appended.
    if (const uintmax_t size = std::filesystem::file_size(file, failure); !failure && size >= sizeLimit)
        std::filesystem::rename(file, file.string() + ".old", failure);

    // The flush in endl makes good() cover the write itself, not just the buffering.
    return (std::ofstream(file, std::ios::app) << line << std::endl).good();
}

} // namespace platform
