#include "engine/physics/simulation/coupling.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace engine {
namespace {

// No driving strains a joint this far, so one of its bodies has been placed.
constexpr float tornDistance = 0.5f; // metres
constexpr float tornAngle = 10;      // degrees beyond the swing

} // namespace

void Coupling::Connect(RigidBody* other) {
    leader = other;
    follower = joint.Get<RigidBody>();
    follower->Simulated().JoinTo(other);
    if (other)
        ball = ToBullet(other->Pose()).invXform(ToBullet(joint.Pose().Position()));
}

bool Coupling::IsTorn(const btTransform& socketFromBall) const {
    const Vec3 angles = ToAngles(FromBullet(socketFromBall.getRotation()));
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(TurnBetween(0, angles[axis])) > joint.swing[axis] + tornAngle)
            return true;
    return socketFromBall.getOrigin().length() > tornDistance;
}

std::unique_ptr<btTypedConstraint> Coupling::Constrain() {
    if (!leader || !follower || !leader->IsRunning() || !follower->IsRunning() || follower->isKinematic)
        return nullptr;

    Body& front = leader->Simulated();
    Body& back = follower->Simulated();
    const btTransform ballPose = front.Pose() * Shift(ball);
    if (IsTorn(ballPose.inverseTimes(back.Pose()))) {
        joint.Pose().Place(FromBullet(ballPose.getOrigin()), FromBullet(ballPose.getRotation()));
        follower->Halt();
        follower->SetVelocity(leader->Velocity());
        back.rigid.setCenterOfMassTransform(back.Pose() * Shift(back.CenterOfMass()));
    }

    // This order of turns leaves the swing about y free to pass a right angle.
    auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        front.rigid, back.rigid, Shift(ball - front.CenterOfMass()), Shift(-back.CenterOfMass()), RO_ZXY);
    constraint->setAngularLowerLimit(ToBullet(-glm::radians(joint.swing)));
    constraint->setAngularUpperLimit(ToBullet(glm::radians(joint.swing)));
    return constraint;
}

} // namespace engine
