#pragma once

#include "engine/core/enums.h"

#include <chrono>
#include <functional>

namespace platform {

/// Whether what analytics needs is on the device.
enum class DependencyStatus { Available = 0, Unavailable = 7 };
BOOST_DESCRIBE_ENUM(DependencyStatus, Available, Unavailable)

/// Where analytics events end up.
class AnalyticsSink {
public:
    struct Parameter {
        std::string name;
        int64_t value = 0;
    };

    virtual ~AnalyticsSink() = default;

    /// Answers on a later frame.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onAnswer) = 0;
    virtual void EnableCollection() = 0;
    virtual void SetUser(std::string id, std::string signUpMethod) = 0;
    virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
    /// May throw.
    virtual void Record(const std::string& event, const std::optional<Parameter>& parameter) = 0;
};

/// The run's analytics sink.
AnalyticsSink& Analytics();

} // namespace platform
