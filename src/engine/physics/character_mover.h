#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// Moves a walking figure, whose origin is at its feet, along walls and over steps. It has no gravity of its own.
class CharacterMover final : public Component {
public:
    float radius = 0.4f;
    float stepHeight = 0.3f;

    /// Goes as much of the way as the solids allow.
    void Move(Vec3 offset);
    /// Whether the last move ended on the ground.
    bool IsOnGround() const { return onGround; }

private:
    bool onGround = false;

    DESCRIBE(CharacterMover, Component, radius, stepHeight, IsOnGround)
};

} // namespace engine
