#pragma once

#include "driving/missions/mission_node.h"

/// A step that sends the bus somewhere. While it runs, its marker is shown and the guidance arrow knows its place.
class TargetNode : public MissionNode {
public:
    /// A side target, which is marked in red.
    bool isOther = false;

    void MissionInit() override;
    void MissionStart() override;

protected:
    void OnCreate() override;
    /// Hides the marker and takes the place off the arrow's list.
    void Withdraw();

private:
    virtual engine::SceneObject& Marker() const = 0;

    DESCRIBE(TargetNode, MissionNode, isOther)
};

/// Leads along a route: done when the bus drives into its trigger.
class GuidePointNode : public TargetNode {
public:
    engine::Ref<engine::SceneObject> view;

    void GetExData() override;
    void MissionComplete() override;

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    engine::SceneObject& Marker() const override { return *view; }

    DESCRIBE(GuidePointNode, TargetNode, view)
};
