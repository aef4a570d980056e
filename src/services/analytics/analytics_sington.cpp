/*
 * Starts the analytics sink and holds events back until it can take them. The first frame asks for
 * the sink's dependencies; once they are available, the sink is set up and the waiting actions run
 * in the order they came. If they are not, events go on gathering in the list.
 */
#include "services/analytics/analytics_sington.h"

#include "foundation/data/kept_instance.h"
#include "platform/product.h"
#include "services/log_words.h"

using namespace engine;
using namespace platform;

namespace {

constexpr std::chrono::minutes sessionTimeout{30};

} // namespace

Ref<AnalyticsSington> AnalyticsSington::Sington() {
    return KeptInstance(_sington, "AnalyticsSington");
}

void AnalyticsSington::CheckLogEventAction(std::function<void()> logAction) {
    // The list is static, so events logged before any component exists wait as well.
    if (_sington && _sington->analyticsInitialized) {
        logAction();
        return;
    }

    m_waitLogActionList->push_back(std::move(logAction));
    LogInfo("AnalyticsSington.CheckLogEventAction: add waitAction. nowCount:({}). time:({})",
            m_waitLogActionList->size(), RealTimeText());
}

void AnalyticsSington::OnFirstFrame() {
    // The answer may come after this component has gone, so the callback holds a Ref and tests it.
    Analytics().CheckDependencies([self = Ref(this)](DependencyStatus status) {
        if (self)
            self->OnDependenciesChecked(status);
    });
}

void AnalyticsSington::OnFrame() {
    if (!_sington)
        _sington = this;
}

void AnalyticsSington::OnDependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    if (status == DependencyStatus::Available)
        InitializeAnalytics();
    else
        LogError("Not all that the analytics SDK depends on could be resolved: {}", ToText(status));
}

void AnalyticsSington::InitializeAnalytics() {
    LogInfo("Enabling data collection.");
    Analytics().EnableCollection();

    LogInfo("Set user properties.");
    Analytics().SetUser(Product::Get().analyticsUserId, Product::Get().analyticsSignUpMethod);
    Analytics().SetSessionTimeout(sessionTimeout);

    // Set before the list is run, so that an event logged by a waiting action goes straight out
    // and is not queued again.
    analyticsInitialized = true;
    InvokeWaitLogActions();
}

void AnalyticsSington::InvokeWaitLogActions() {
    LogInfo("AnalyticsSington.InvokeWaitLogActions: waitActionCount:({}), time:({})", m_waitLogActionList->size(),
            RealTimeText());
    // The list is emptied before the loop, so an action that adds to it cannot disturb the
    // iteration, and none runs twice.
    for (const auto& action : std::exchange(*m_waitLogActionList, {}))
        action();
}
