/*
 * Keeps a Bullet body in step with its RigidBody. Prepare runs before a step: it rebuilds the body
 * if something has changed, takes over a newly set transform and applies gravity. Finish then
 * reads the result back and moves the occupants along, and ShowPose blends the last two poses into
 * the transform. Changes between steps merely withdraw the body and forget its build, which leaves
 * the work to the next Prepare.
 */
#include "engine/physics/simulation/body.h"

#include "engine/physics/physics.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/simulation/space.h"

namespace engine {
namespace {

/// Whether two poses differ by more than the rounding of world coordinates explains.
bool Differ(const btTransform& a, const btTransform& b) {
    constexpr float tolerance = 0.002f;
    const btTransform between = a.inverseTimes(b);
    // These entries fall short of 1 by about the square of the angle, hence the much smaller
    // limit: a turn counts from roughly 0.3 degrees.
    const btVector3 unturned(between.getBasis()[0].x(), between.getBasis()[1].y(), between.getBasis()[2].z());
    return between.getOrigin().length() > tolerance || unturned.distance({1, 1, 1}) > tolerance * 0.01f;
}

btVector3 MiddleOf(const std::vector<Occupant*>& solids) {
    btVector3 sum(0, 0, 0);
    for (const Occupant* solid : solids)
        sum += solid->poseOnBody.getOrigin();
    // Without solids the divisor is 1 and the middle is the object's origin.
    return sum / std::max<float>(solids.size(), 1);
}

} // namespace

Body::Body(RigidBody& owner) : owner(owner), rigid(1, nullptr, nullptr) {
    rigid.setUserPointer(this);
    // Bullet's own deactivation is off, because `asleep` alone decides who rests.
    rigid.setActivationState(DISABLE_DEACTIVATION);
}

const btTransform& Body::Pose() {
    if (std::exchange(placed, false)) {
        // Setting both poses keeps ShowPose from sliding the object from its old place to the new
        // one.
        pose = poseBeforeStep = ToBullet(owner.Pose());
        isShown = true;
    }
    return pose;
}

void Body::NotePlaced() {
    placed = true;
}

void Body::Attach(Occupant& occupant, const btTransform& poseOnBody) {
    const bool isNew = occupant.body != this;
    if (!isNew && !Differ(occupant.poseOnBody, poseOnBody))
        return;

    if (isNew)
        occupants.push_back(&occupant);
    occupant.body = this;
    occupant.poseOnBody = poseOnBody;
    // Triggers are no part of the shape, so they need no rebuild.
    if (!occupant.isTrigger)
        Invalidate();
}

void Body::Detach(Occupant& occupant) {
    std::erase(occupants, &occupant);
    occupant.body = nullptr;
    if (!occupant.isTrigger)
        Invalidate();
}

void Body::DetachAll() {
    // Detach shortens the list, so this takes the last one until none is left.
    while (!occupants.empty()) {
        Space::Current().MarkStale(*occupants.back());
        Detach(*occupants.back());
    }
    Invalidate();
}

void Body::SetAsleep(bool sleep) {
    if (std::exchange(asleep, sleep) != sleep)
        Invalidate();
}

void Body::JoinTo(RigidBody* other) {
    joinedTo = other;
    Invalidate();
}

/// Takes the body out of the dynamics until the next step, which drops its contacts and decides anew what it meets.
void Body::Invalidate() {
    Dynamics::Current().Withdraw(*this);
    // An empty build equals no wanted one, so the next Prepare is bound to rebuild.
    build.reset();
}

void Body::ChooseSolids() {
    solids.clear();
    ownLayers = layersMet = {};
    for (Occupant* occupant : occupants) {
        const LayerMask met = Space::Current().Meeting(occupant->layer);
        // Concave shapes and layers that meet nothing are left out of contacts, though their
        // occupants still move with the body.
        if (occupant->isTrigger || !met.bits || !occupant->shape->ForContacts().isConvex())
            continue;
        solids.push_back(occupant);
        ownLayers.bits |= 1u << occupant->layer;
        layersMet.bits |= met.bits;
    }
}

void Body::Rebuild() {
    ChooseSolids();
    centerOfMass = owner.centerOfMass ? ToBullet(*owner.centerOfMass * owner.Pose().Scale()) : MiddleOf(solids);
    // This frees the old shape while `rigid` still points to it, so the body must have been
    // withdrawn before.
    shape = std::make_unique<btCompoundShape>(false);
    for (Occupant* solid : solids)
        shape->addChildShape(Shift(-centerOfMass) * solid->poseOnBody, &solid->shape->ForContacts());
    rigid.setCollisionShape(shape.get());

    // To Bullet, mass 0 means a body that forces cannot move.
    const float mass = owner.isKinematic ? 0 : owner.mass;
    btVector3 inertia(mass, mass, mass);
    if (!solids.empty())
        shape->calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
    rigid.setCollisionFlags(owner.isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    rigid.setFriction(owner.friction);
    rigid.setDamping(0, owner.spinDrag);
}

void Body::Prepare() {
    const Build wanted{owner.mass, owner.isKinematic, owner.centerOfMass};
    const bool isOutdated = build != wanted;
    if (isOutdated) {
        Invalidate();
        Rebuild();
        build = wanted;
    }

    poseBeforeStep = Pose();
    // Bullet places a body by its centre of mass, the engine by the object's origin; Finish shifts
    // back.
    rigid.setCenterOfMassTransform(pose * Shift(centerOfMass));
    // Bullet can derive a kinematic body's velocity from the gap between these two transforms, so
    // a jump must leave none.
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    if (isOutdated)
        Dynamics::Current().Admit(*this);

    if (IsMoving())
        rigid.applyCentralForce({0, -Physics::gravity * owner.mass, 0});
    else
        owner.Halt();
    // Read before the solver runs, since a contact changes the velocity that collision events
    // report.
    velocityBeforeStep = rigid.getLinearVelocity();
}

void Body::Finish() {
    if (!IsMoving())
        return;

    pose = rigid.getWorldTransform() * Shift(-centerOfMass);
    isShown = false;
    for (Occupant* occupant : occupants)
        Space::Current().Move(*occupant, pose * occupant->poseOnBody);
}

void Body::ShowPose(float stepShare) {
    // Called for its effect: a transform set since the step is taken over and then counts as
    // shown, so it is not overwritten.
    Pose();
    if (isShown)
        return;

    // A body that has stopped is placed once more, exactly at its true pose, and then left alone.
    // A moving one is blended: from x = 2 to x = 4 with a share of 0.25 gives 2.5.
    isShown = !IsMoving();
    const float share = isShown ? 1 : stepShare;
    owner.Pose().Place(FromBullet(poseBeforeStep.getOrigin().lerp(pose.getOrigin(), share)),
                       Blend(FromBullet(poseBeforeStep.getRotation()), FromBullet(pose.getRotation()), share));
}

} // namespace engine
