#pragma once
// Conversions between the engine's math types and Bullet's. Both use the same quaternion and cross
// product formulas, so values cross over unchanged (metres, radians, the engine's axes).
#include <LinearMath/btTransform.h>

#include "engine/core/math/Quat.h"
#include "engine/core/math/Vec3.h"

namespace bw {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {float(v.x()), float(v.y()), float(v.z())};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {float(q.x()), float(q.y()), float(q.z()), float(q.w())};
}

}  // namespace bw
