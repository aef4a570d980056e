/*
 * Passes the joint's calls on to its Coupling, which takes part in the dynamics while the joint is
 * enabled.
 */
#include "engine/physics/ball_joint.h"

#include "engine/physics/simulation/coupling.h"

namespace engine {

BallJoint::BallJoint() : coupling(std::make_unique<Coupling>(*this)) {}
BallJoint::~BallJoint() = default;

RigidBody* BallJoint::ConnectedBody() const {
    return coupling->Leader();
}

// The object needs its own RigidBody by now, as the coupling uses it at once.
void BallJoint::Connect(RigidBody* other) {
    coupling->Connect(other);
}

void BallJoint::OnEnable() {
    Dynamics::Current().Add(*coupling);
}

void BallJoint::OnDisable() {
    Dynamics::Current().Remove(*coupling);
}

} // namespace engine
