#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Where the divisor is 0, that component of `otherwise`.
Vec3 Divide(Vec3 value, Vec3 divisor, Vec3 otherwise) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::abs(divisor[axis]) > 1e-12f ? value[axis] / divisor[axis] : otherwise[axis];
    return value;
}

} // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position)
        Moved();
}

void Transform::SetLocalRotation(Quat rotation) {
    rotation = glm::normalize(rotation);
    if (std::exchange(localRotation, rotation) != rotation)
        Moved();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale)
        Moved();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation);
}

void Transform::Place(Vec3 position, Quat rotation) {
    const Transform* parent = Parent();
    localPosition = parent ? parent->ToLocal(position) : position;
    localRotation = glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
    Moved();
}

void Transform::Face(Vec3 direction, Vec3 up) {
    if (Direction(direction) != Vec3(0))
        SetRotation(Facing(direction, up));
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = Parent() ? Parent()->ToLocal(worldPoint) : worldPoint;
    return Divide(glm::conjugate(localRotation) * (inParent - localPosition), localScale, Vec3(0));
}

const Transform::WorldPose& Transform::Recompute() const {
    Mat4 local = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] *= localScale[axis];
    local[3] = Vec4(localPosition, 1);

    if (const Transform* parent = Parent())
        world = {parent->Matrix() * local, parent->Rotation() * localRotation, parent->Scale() * localScale};
    else
        world = {local, localRotation, localScale};
    stale = false;
    return world;
}

const Transform* Transform::Parent() const {
    return Object().Parent() ? &Object().Parent()->Pose() : nullptr;
}

void Transform::Moved() {
    stale = true;
    ++version;
    for (SceneObject* child : Object().Children())
        child->Pose().Moved();

    if (watched)
        for (Component* component : Object().Components())
            if (component->watchesMoves)
                component->OnMoved();
}

void Transform::Restore(WorldPose pose) {
    localScale = Parent() ? Divide(pose.scale, Parent()->Scale(), localScale) : pose.scale;
    Place(pose.matrix[3], pose.rotation);
}

} // namespace engine
