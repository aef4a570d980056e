#pragma once

#include "engine/scene/scene.h"

/// An edit-time tool: moves its object to a place, or to a share of its own place, while the children stay put.
class AnchorLocalPosition : public engine::Component {
public:
    engine::Vec3 anchorValue{1, 1, 1};
    engine::Vec3 targetPosition{0};

    void Reset();
    /// Takes the local position times `anchorValue` as the target, and moves there.
    void SetToAnchorPositionWithoutChangeChildren();
    /// Moves to `targetPosition`; each direct child keeps its world position.
    void SetToTargetPositionWithoutChangeChildren();

private:
    void OnReset() override { Reset(); }

    DESCRIBE(AnchorLocalPosition, Component, anchorValue, targetPosition, Reset,
             SetToAnchorPositionWithoutChangeChildren, SetToTargetPositionWithoutChangeChildren)
};
