/*
 * Passes velocities and forces to the simulated Body, and tells it when the object is enabled,
 * disabled or placed. Anything that sets the body in motion also wakes it.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/simulation/space.h"

namespace engine {

RigidBody::RigidBody() : body(std::make_unique<Body>(*this)) {}
RigidBody::~RigidBody() = default;

Vec3 RigidBody::Velocity() const {
    return FromBullet(body->rigid.getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    body->rigid.setLinearVelocity(ToBullet(velocity));
    // Zero does not wake the body, so Halt can be used on a sleeping one, as Body::Prepare does at
    // each step.
    if (velocity != Vec3(0))
        body->SetAsleep(false);
}

Vec3 RigidBody::LocalVelocity() const {
    // A vector times a matrix uses the transpose, which for a rotation is the inverse, so this
    // turns world axes into local ones.
    return FromBullet(body->rigid.getLinearVelocity() * body->Pose().getBasis());
}

Vec3 RigidBody::AngularVelocity() const {
    return FromBullet(body->rigid.getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    body->rigid.setAngularVelocity(ToBullet(velocity));
    if (velocity != Vec3(0))
        body->SetAsleep(false);
}

void RigidBody::Halt() {
    SetVelocity(Vec3(0));
    SetAngularVelocity(Vec3(0));
}

void RigidBody::Push(Vec3 force) {
    body->rigid.applyCentralForce(ToBullet(force));
    body->SetAsleep(false);
}

void RigidBody::Sleep() {
    Halt();
    body->SetAsleep(true);
}

bool RigidBody::IsAsleep() const {
    return body->IsAsleep();
}

void RigidBody::OnEnable() {
    WatchMoves();
    body->NotePlaced();
    Dynamics::Current().Add(*body);
    // Colliders at or below this object may have belonged to another body or to none.
    Space::Current().MarkStaleBelow(Object());
}

void RigidBody::OnDisable() {
    body->DetachAll();
    Dynamics::Current().Remove(*body);
}

void RigidBody::OnMoved() {
    // Taking a shown pose for a placement would overwrite the true pose with one that lags.
    if (!Dynamics::Current().IsShowingPoses())
        body->NotePlaced();
}

} // namespace engine
