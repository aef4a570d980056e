#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

class Body;

/// Lets gravity, contacts and forces move an object, with the solid colliders on and below it as its shape.
/// To place it, set its transform: that takes effect at once and adds no velocity.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    float mass = 1;         // kg
    float friction = 0.5f;  // against a surface of friction 1
    float spinDrag = 0.05f; // share of the angular velocity lost each second
    /// A kinematic body moves only by its transform, and nothing can push it.
    bool isKinematic = false;
    /// Local. None is the middle of its solid colliders.
    std::optional<Vec3> centerOfMass;

    /// Metres a second.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Along the body's own axes.
    Vec3 LocalVelocity() const;
    /// Radians a second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    /// Sets both velocities to zero.
    void Halt();

    /// Newtons, through the centre of mass, during the next physics step.
    void Push(Vec3 force);

    /// Halts the body and spares it gravity until another body touches it, or it is pushed or given a velocity.
    void Sleep();
    bool IsAsleep() const;

    /// For the physics itself.
    Body& Simulated() const { return *body; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    std::unique_ptr<Body> body;

    DESCRIBE(RigidBody, Component, mass, friction, spinDrag, isKinematic, centerOfMass, Velocity, AngularVelocity)
};

} // namespace engine
