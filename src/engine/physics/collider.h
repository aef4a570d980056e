#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

class RigidBody;
class Shape;
struct Occupant;

/// Gives an object room in space: a solid, or a trigger that only notices what enters it. It belongs to the nearest
/// rigid body on or above its object. Its fields and its object's layer are read when it is enabled.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;

    /// None for a collider that stands by itself.
    RigidBody* Body() const;

private:
    friend class Space;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented(Keep) override;

    virtual std::unique_ptr<Shape> MakeShape(Vec3 scale) const = 0;

    std::unique_ptr<Occupant> occupant;

    DESCRIBE(Collider, Component, isTrigger)
};

class BoxCollider final : public Collider {
public:
    Vec3 center{0};
    Vec3 size{1};

private:
    std::unique_ptr<Shape> MakeShape(Vec3 scale) const override;

    DESCRIBE(BoxCollider, Collider, center, size)
};

class SphereCollider final : public Collider {
public:
    Vec3 center{0};
    float radius = 0.5f;

private:
    std::unique_ptr<Shape> MakeShape(Vec3 scale) const override;

    DESCRIBE(SphereCollider, Collider, center, radius)
};

/// The beginning of a contact between two solids, as one of them sees it.
struct Collision {
    Collider& other;
    /// None when the other side has no body.
    RigidBody* otherBody = nullptr;
    /// Of the other side, just before the contact; metres a second.
    Vec3 relativeVelocity{0};
    std::vector<Vec3> points;
};

} // namespace engine
