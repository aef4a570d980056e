#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/simulation/shape.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine {

class Body;

/// What the physics knows of an enabled collider.
struct Occupant {
    explicit Occupant(Collider& collider)
        : collider(collider), layer(collider.Object().Layer()), isTrigger(collider.isTrigger) {}

    Collider& collider;
    const int layer;
    const bool isTrigger;

    /// None for a collider without a form.
    std::unique_ptr<Shape> shape;
    Vec3 scale{0};
    /// Of the shape's middle, in the world and as its body sees it.
    btTransform pose = btTransform::getIdentity();
    btTransform poseOnBody = btTransform::getIdentity();
    Body* body = nullptr;

    btDbvtVolume bounds;
    btDbvtNode* leaf = nullptr;
    /// Waits for its transform to be read again.
    bool isStale = false;

    /// The triggers that it is in, and for a trigger all that is in it.
    std::vector<Occupant*> overlaps;
    bool hasMoved = false;
    uint64_t overlapMark = 0;

    /// Stands for a solid without a body in the dynamics, while a body is near it.
    std::unique_ptr<btCollisionObject> obstacle;
    bool isNearABody = false;
};

} // namespace engine
