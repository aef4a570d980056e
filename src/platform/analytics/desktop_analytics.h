#pragma once

#include "platform/analytics/analytics_sink.h"

#include <filesystem>

namespace platform {

/// Appends events to a file, one JSON object a line. Nothing leaves the machine.
class DesktopAnalytics : public AnalyticsSink {
public:
    static DesktopAnalytics& Get();

    /// Without one, events are dropped.
    std::filesystem::path file;
    /// A file of this many bytes becomes "<file>.old", in place of the last such one.
    uintmax_t sizeLimit = 512 * 1024;
    DependencyStatus dependencyStatus = DependencyStatus::Available;

    void CheckDependencies(std::function<void(DependencyStatus)> onAnswer) override;
    void EnableCollection() override { collecting = true; }
    void SetUser(std::string id, std::string signUpMethod) override;
    void SetSessionTimeout(std::chrono::seconds timeout) override { sessionTimeout = timeout; }
    /// Throws for the first event that cannot be written, and not again until one could be.
    void Record(const std::string& event, const std::optional<Parameter>& parameter) override;

private:
    bool Append(const std::string& line) const;

    bool collecting = false;
    bool failing = false;
    std::string user;
    std::string userSignUpMethod;
    std::chrono::seconds sessionTimeout = std::chrono::seconds::max();
    int session = 1;
    double lastEventTime = 0; // real seconds
};

} // namespace platform
