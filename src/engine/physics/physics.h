#pragma once

namespace engine {

/// What the engine's frame asks of the physics.
struct Physics {
    static constexpr float gravity = 9.81f; // metres a second squared

    /// Moves the bodies on by one step, then sends the collision and trigger events.
    static void Step();
    /// Gives each moving body's transform the pose between its last two steps that belongs to this frame.
    static void ShowPoses();
};

} // namespace engine
