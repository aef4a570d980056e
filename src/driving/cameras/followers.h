#pragma once

#include "engine/scene/scene.h"

/// Stays where its target is, and faces the same way.
class FixToTarget : public engine::Component {
public:
    engine::Ref<engine::Transform> target;

private:
    void OnAfterFrame() override;

    DESCRIBE(FixToTarget, Component, target)
};

/// Pitches as its target does.
class RotateFollow : public engine::Component {
public:
    engine::Ref<engine::Transform> target;

private:
    void OnFrame() override;

    DESCRIBE(RotateFollow, Component, target)
};
