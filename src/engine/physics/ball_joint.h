#pragma once

#include "engine/physics/rigid_body.h"

namespace engine {

class Coupling;

/// Hangs its object's rigid body, by the object's origin, on another body, as a trailer hangs on a tow ball.
/// The two do not collide while joined, and when the other is placed elsewhere this one comes along.
class BallJoint final : public Component {
public:
    BallJoint();
    ~BallJoint() override;

    /// Degrees either way about x, y and z, counted from where the two bodies' axes agree.
    Vec3 swing{30, 75, 15};

    RigidBody* ConnectedBody() const;
    /// Joins the two where they now stand. None lets go.
    void Connect(RigidBody* other);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<Coupling> coupling;

    DESCRIBE(BallJoint, Component, swing, ConnectedBody)
};

} // namespace engine
