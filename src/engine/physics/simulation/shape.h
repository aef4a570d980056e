#pragma once

#include "engine/physics/simulation/bullet_maths.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine {

/// Where a ray meets a shape: metres along the ray, and the surface's normal there.
struct SurfaceHit {
    float distance = 0;
    btVector3 normal;
};

/// A collider's form at its true size, about its own middle.
class Shape {
public:
    Shape(Vec3 middle, Vec3 halfSize) : middle(ToBullet(middle)), halfSize(ToBullet(glm::abs(halfSize))) {}
    virtual ~Shape() = default;

    /// Where the ray enters. Its direction has length 1.
    virtual std::optional<SurfaceHit> Cast(const btVector3& origin, const btVector3& direction, float length) = 0;
    virtual btCollisionShape& ForContacts() = 0;
    virtual bool IsBox() const { return false; }
    virtual bool IsSphere() const { return false; }

    /// Along the axes of the collider's object.
    const btVector3 middle;
    const btVector3 halfSize;
};

class BoxShape final : public Shape {
public:
    BoxShape(Vec3 middle, Vec3 halfSize);

    std::optional<SurfaceHit> Cast(const btVector3& origin, const btVector3& direction, float length) override;
    btCollisionShape& ForContacts() override { return box; }
    bool IsBox() const override { return true; }

private:
    btBoxShape box;
};

class SphereShape final : public Shape {
public:
    SphereShape(Vec3 middle, float radius) : Shape(middle, Vec3(radius)), sphere(radius) {}

    std::optional<SurfaceHit> Cast(const btVector3& origin, const btVector3& direction, float length) override;
    btCollisionShape& ForContacts() override { return sphere; }
    bool IsSphere() const override { return true; }

private:
    btSphereShape sphere;
};

/// The second box's pose is given as the first sees it.
bool BoxesOverlap(const btVector3& firstHalfSize, const btVector3& secondHalfSize, const btTransform& second);

} // namespace engine
