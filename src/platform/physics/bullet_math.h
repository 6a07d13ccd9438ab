/*
 * Inline overloads copy vectors, quaternions and poses component by component, with no change of
 * axes or units.
 */
#pragma once
// Conversions between the engine's GLM math and Bullet's.

#include <btBulletDynamicsCommon.h>

#include "platform/core/math.h"

namespace engine {

inline btVector3 to_bt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 to_glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion to_bt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
// GLM's constructor takes w first, whereas Bullet's takes it last.
inline Quat to_glm(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform to_bt(const Vec3& position, const Quat& rotation) {
    return btTransform(to_bt(rotation), to_bt(position));
}

}  // namespace engine
