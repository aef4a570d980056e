#pragma once

#include "engine/scene/scene.h"

/// Runs what a new version of the game must do once on each installation.
class AppVersionAction : public engine::Component {
public:
    struct VersionAction {
        std::string versionName;
        std::string versionCode;
        std::function<void()> additionAction;

        static void CheckAndInvoke(const std::vector<VersionAction>& actions);
        /// The action is marked before it runs, so one that fails is not tried again.
        void CheckAndInvokeVersionAction() const;
        std::string prefsKey() const;
    };

    void VersionCode_1_Action() {}
    void VersionCode_2_Action() {}

private:
    void OnFirstFrame() override { SetVersionActions(); }
    void SetVersionActions();

    DESCRIBE(AppVersionAction, Component)
};
