#pragma once

#include "driving/missions/mission_node.h"

/// The first step of every script, and the only one that starts itself: drops the bus onto its place.
class SetCarPositionNode : public MissionNode {
public:
    /// The marker that shows the author the place; hidden in play.
    engine::Ref<engine::SceneObject> view;
    bool startDoonce = true;
    bool doOnce = true;

    void MissionInit() override;
    void MissionStart() override;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Reset();
    /// Halts the bus too.
    void SetWheelsEnabled(bool enable);

    engine::Ref<engine::SceneObject> userCar;

    DESCRIBE(SetCarPositionNode, MissionNode, view, startDoonce, doOnce)
};
