#pragma once

#include "engine/physics/ball_joint.h"
#include "engine/physics/simulation/dynamics.h"

namespace engine {

/// The running state of a BallJoint.
class Coupling final : public Restraint {
public:
    explicit Coupling(BallJoint& joint) : joint(joint) {}

    RigidBody* Leader() const { return leader.Get(); }
    void Connect(RigidBody* other);
    std::unique_ptr<btTypedConstraint> Constrain() override;

private:
    bool IsTorn(const btTransform& socketFromBall) const;

    BallJoint& joint;
    Ref<RigidBody> leader;
    Ref<RigidBody> follower;
    btVector3 ball{0, 0, 0}; // along the leader's axes
};

} // namespace engine
