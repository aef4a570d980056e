#pragma once

#include "engine/scene/scene.h"
#include "platform/analytics/analytics_sink.h"

/// Sets the analytics sink up, and keeps events waiting until it is ready.
class AnalyticsSington : public engine::Component {
public:
    static engine::Ref<AnalyticsSington> Sington();
    /// Runs the action now, or else when the sink is ready.
    static void CheckLogEventAction(std::function<void()> logAction);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void OnDependenciesChecked(platform::DependencyStatus status);
    void InitializeAnalytics();
    static void InvokeWaitLogActions();

    static inline engine::StaticRef<AnalyticsSington> _sington;
    static inline engine::PerRun<std::vector<std::function<void()>>> m_waitLogActionList;
    platform::DependencyStatus dependencyStatus = platform::DependencyStatus::Unavailable;
    bool analyticsInitialized = false;

    DESCRIBE(AnalyticsSington, Component, _sington, dependencyStatus, analyticsInitialized)
};
