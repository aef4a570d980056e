#pragma once

#include "engine/scene/transform.h"

#include <LinearMath/btTransform.h>

namespace engine {

// Conversions between the engine's vectors, turns and poses and the physics library's.

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// The world pose without its scale.
inline btTransform ToBullet(const Transform& pose) {
    const Quat q = pose.Rotation();
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.Position()));
}

inline btTransform Shift(const btVector3& offset) {
    return btTransform(btMatrix3x3::getIdentity(), offset);
}

} // namespace engine
