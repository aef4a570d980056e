/*
 * Goes through a list of one-time actions in order and runs those whose stored flag is not 1. The
 * list passed at the first frame is empty, so only the closing log line results.
 */
#include "services/startup/app_version_action.h"

#include "engine/storage/stored_settings.h"

using namespace engine;

void AppVersionAction::SetVersionActions() {
    VersionAction::CheckAndInvoke({}); // no version has needed one yet
}

void AppVersionAction::VersionAction::CheckAndInvoke(const std::vector<VersionAction>& actions) {
    for (const VersionAction& action : actions)
        action.CheckAndInvokeVersionAction();
    LogInfo("End VersionAction Checker");
}

void AppVersionAction::VersionAction::CheckAndInvokeVersionAction() const {
    const std::string key = prefsKey();
    if (StoredSettings::Int(key) == 1) {
        LogInfo("{} Has Been Invoke Addition Action", key);
        return;
    }

    StoredSettings::SetInt(key, 1);
    // A standard exception ends here, so the actions after this one still get their turn.
    try {
        LogInfo("{} begin Invoke Addition Action", key);
        additionAction();
        LogInfo("{} end Invoke Addition Action", key);
    } catch (const std::exception& failure) {
        LogError("{} exception Invoke Addition Action : {}", key, failure.what());
    }
}

// Name 1.2 and code 7 give "VersionAction (1.2:7)"; entries with the same pair share one flag.
std::string AppVersionAction::VersionAction::prefsKey() const {
    return fmt::format("VersionAction ({}:{})", versionName, versionCode);
}
