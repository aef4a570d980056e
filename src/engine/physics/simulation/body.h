#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/occupant.h"
#include "engine/scene/layers.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine {

/// The running state of a RigidBody. It holds the true pose; the transform shows one that lags by up to a step.
class Body {
public:
    explicit Body(RigidBody& owner);

    RigidBody& owner;
    /// Stands at the centre of mass.
    btRigidBody rigid;

    /// Of the object's origin.
    const btTransform& Pose();
    /// The transform was set from outside, and now holds the true pose.
    void NotePlaced();
    const btVector3& CenterOfMass() const { return centerOfMass; }

    void Attach(Occupant& occupant, const btTransform& poseOnBody);
    void Detach(Occupant& occupant);
    void DetachAll();
    /// The colliders that make up its shape, in the order of the shape's parts.
    const std::vector<Occupant*>& Solids() const { return solids; }
    LayerMask OwnLayers() const { return ownLayers; }
    LayerMask LayersMet() const { return layersMet; }

    bool IsAsleep() const { return asleep; }
    void SetAsleep(bool sleep);
    /// Moved by gravity and forces.
    bool IsMoving() const { return !asleep && !owner.isKinematic; }
    /// The two do not collide.
    void JoinTo(RigidBody* other);
    bool IsJoinedTo(const Body& other) const { return joinedTo.Id() == other.owner.Id(); }

    /// Brings the simulated body in line with its fields, colliders and transform.
    void Prepare();
    /// Takes what a step has made of it.
    void Finish();
    void ShowPose(float stepShare);
    const btVector3& VelocityBeforeStep() const { return velocityBeforeStep; }

private:
    /// The fields that the simulated body was last built from.
    struct Build {
        float mass = 0;
        bool isKinematic = false;
        std::optional<Vec3> centerOfMass;

        bool operator==(const Build&) const = default;
    };

    void Rebuild();
    void ChooseSolids();
    void Invalidate();

    std::vector<Occupant*> occupants;
    std::vector<Occupant*> solids;
    std::unique_ptr<btCompoundShape> shape;
    std::optional<Build> build;
    btVector3 centerOfMass{0, 0, 0};
    LayerMask ownLayers, layersMet;
    Ref<RigidBody> joinedTo;

    btTransform pose = btTransform::getIdentity();
    btTransform poseBeforeStep = btTransform::getIdentity();
    btVector3 velocityBeforeStep{0, 0, 0};
    bool placed = true;
    bool isShown = true; // the transform holds the true pose
    bool asleep = false;
};

} // namespace engine
