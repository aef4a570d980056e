#pragma once

#include "engine/physics/rays.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/wheel_collider.h"

namespace engine {

/// The running state of a WheelCollider. Its spring is a force; its grip, brake and bump stop are constraints, solved
/// together with the body's contacts and joints, which is what holds a vehicle still on a slope.
class Tyre final : public Restraint {
public:
    explicit Tyre(WheelCollider& wheel) : wheel(wheel) {}

    std::unique_ptr<btTypedConstraint> Constrain() override;
    /// Forgets the ground, while the wheel is switched off.
    void Lift() { onGround = false; }

    bool IsOnGround() const { return onGround; }
    float Skid() const { return onGround ? skid : 0; }
    /// Metres above its place at rest, and degrees rolled, in this frame.
    float Rise() const;
    float Roll() const;

private:
    /// The ground under the wheel, and the metres by which it presses the wheel up from its place at rest.
    struct Footing {
        RayHit ground;
        float pressed = 0;
    };

    /// The moving body that the wheel holds up, on which it is mounted at the first step; none while there is none.
    Body* CarryingBody();
    /// Where the wheel is mounted on its body, and how much of the body's mass it carries.
    void Mount(Body& body);
    /// Sets the rise of the hub; none when no ground is in reach.
    std::optional<Footing> Press(Body& body, float sag);
    /// Pushes the body up by the spring and drives it, and gives the grip, brake and bump stop to solve.
    std::unique_ptr<btTypedConstraint> Hold(Body& body, const Footing& footing, float swing, float sag);
    std::optional<RayHit> FindGround(const Body& body, const btVector3& from, const btVector3& down, float length);

    WheelCollider& wheel;
    Ref<RigidBody> carried;
    btVector3 mount{0, 0, 0};
    float massShare = 0;
    std::vector<RayHit> hits;

    bool onGround = false;
    float skid = 0;
    float rise = 0, riseBeforeStep = 0;
    float roll = 0, rollPerStep = 0;
};

} // namespace engine
