#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene.h"

/// The arrow that points the way. It leans so that its top is always seen, and hides when the goal is close.
class MissionArrow : public engine::Component {
public:
    /// Where the arrow floats; it faces the way the player looks.
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> lookTarget;
    engine::Vec3 angleOffset{0}; // degrees
    float value1 = 15;           // degrees of pitch when the goal lies ahead or behind
    float value2 = 20;           // degrees of roll when it lies to the side
    bool show = true;
    engine::Asset<engine::Material> arrowMat;

    void ChangeColor(float r, float g, float b, float a);

private:
    void OnAfterFrame() override;

    DESCRIBE(MissionArrow, Component, target, lookTarget, angleOffset, value1, value2, show, arrowMat)
};

/// Marks a place for the author; it does nothing.
class MissionArrowTrigger : public engine::Component {
public:
    bool show = false;

    DESCRIBE(MissionArrowTrigger, Component, show)
};

/// Marks a label for the author; it does nothing.
class LoadMissionToText : public engine::Component {
    DESCRIBE(LoadMissionToText, Component)
};
