#pragma once

#include "engine/scene/scene.h"

/// Marks an object whose name matters to whoever lays out the scene.
class GizmoNameLabel : public engine::Component {
    DESCRIBE(GizmoNameLabel, Component)
};

/// Marks a button that is only there for trying things out.
class TestButton : public engine::Component {
    DESCRIBE(TestButton, Component)
};

/// Shows in the log that a trigger works.
class triggrttrrtrt : public engine::Component {
    void OnTriggerEnter(engine::Collider&) override;

    DESCRIBE(triggrttrrtrt, Component)
};
