#pragma once

#include "engine/scene/scene.h"

/// Keeps the camera out of walls and roofs. It sits below the rig's anchor, and slides from there towards a point above
/// the rig as far as it has to: in at once, and gently out again.
class CameraArm : public engine::Component {
public:
    engine::Ref<engine::Transform> rig;
    engine::LayerMask walls;
    float pivotHeight = 4.4f; // metres: above the tallest bus, and below the lowest roof that one can drive under
    float clearance = 0.6f;   // metres; more than the lens and a shake need
    float returnDamping = 2;

private:
    void OnAfterFrame() override;
    float FreeShare(engine::Vec3 pivot, engine::Vec3 anchor) const;

    float extension = 1; // share of the way from the pivot to the anchor

    DESCRIBE(CameraArm, Component, rig, walls, pivotHeight, clearance, returnDamping, extension)
};
