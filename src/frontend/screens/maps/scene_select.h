#pragma once

#include "foundation/notifications/notification_center.h"

class LevelListMaker;
class SceneButton;

namespace engine {
class Label;
}

/// The map select: a button for each of the town's districts, and the description of the chosen one.
class SceneSelect : public engine::Component {
public:
    engine::Ref<LevelListMaker> sceneCreator;
    engine::Ref<SceneButton> nowButton;
    engine::Ref<engine::Label> info;

    /// The sender is the button of the chosen map.
    void FreashInfo(const Notification& notification);
    /// Shakes the chosen map's button.
    void Sake();
    void OnBack();
    void OnNext();

private:
    void OnFirstFrame() override;

    DESCRIBE(SceneSelect, Component, sceneCreator, nowButton, info, FreashInfo, Sake, OnBack, OnNext)
};
