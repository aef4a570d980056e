#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {

/// Where an object stands. Every object has exactly one. What is not called local is in the world.
class Transform final : public Component {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalAngles() const { return ToAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalAngles(Vec3 degrees) { SetLocalRotation(FromAngles(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const { return InWorld().rotation; }
    Vec3 Angles() const { return ToAngles(Rotation()); }
    /// The product of the scales down to this object.
    Vec3 Scale() const { return InWorld().scale; }
    const Mat4& Matrix() const { return InWorld().matrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetAngles(Vec3 degrees) { SetRotation(FromAngles(degrees)); }
    void Place(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * rightAxis; }
    Vec3 Up() const { return Rotation() * upAxis; }
    Vec3 Forward() const { return Rotation() * forwardAxis; }
    /// Turns the forward axis into the direction. A zero direction changes nothing.
    void Face(Vec3 direction, Vec3 up = upAxis);
    void MoveBy(Vec3 offset) { SetPosition(Position() + offset); }
    /// About the object's own axes.
    void TurnBy(Vec3 degrees) { SetLocalRotation(localRotation * FromAngles(degrees)); }

    Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }
    /// 0 along an axis whose scale is 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Directions ignore scale.
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return glm::conjugate(Rotation()) * direction; }

    /// Grows whenever the world pose changes, for whoever keeps something computed from it.
    uint32_t Version() const { return version; }

private:
    friend class Component;
    friend class SceneObject;

    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation = noRotation;
        Vec3 scale{1};
    };

    const WorldPose& InWorld() const { return stale ? Recompute() : world; }
    const WorldPose& Recompute() const;
    const Transform* Parent() const;
    void Moved();
    /// Takes the local pose that gives this world pose under the present parent.
    void Restore(WorldPose pose);

    Vec3 localPosition{0};
    Quat localRotation = noRotation;
    Vec3 localScale{1};
    mutable WorldPose world;
    mutable bool stale = true;
    bool watched = false;
    uint32_t version = 1;

    DESCRIBE(Transform, Component, Position, Angles, LocalPosition, LocalAngles, LocalScale)
};

} // namespace engine
