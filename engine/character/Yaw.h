#pragma once
// Headings on the ground: yaw in degrees about +Y, 0 along +Z, positive toward +X (turning right,
// clockwise seen from above), as Quat::AngleAxis(yaw, Vec3::Up()) turns +Z.
#include <cmath>
#include <numbers>

#include "engine/core/math/Quat.h"
#include "engine/core/math/Vec3.h"

namespace bw {

inline constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

/// Yaw of the direction's level part; 0 when it points straight up or down.
inline float YawDegrees(Vec3 direction) {
    if (direction.x * direction.x + direction.z * direction.z < 1e-12f) return 0;
    return std::atan2(direction.x, direction.z) * kDegreesPerRadian;
}

/// Yaw by which `turn` swings the +Z axis.
inline float YawDegrees(Quat turn) {
    return YawDegrees(turn * Vec3::Forward());
}

/// The shortest signed turn from one yaw to another, in -180..180.
inline float DeltaYawDegrees(float fromDegrees, float toDegrees) {
    return std::remainder(toDegrees - fromDegrees, 360.0f);
}

/// Upright rotation facing along `yawDegrees`.
inline Quat YawRotation(float yawDegrees) {
    return Quat::AngleAxis(yawDegrees, Vec3::Up());
}

/// Unit vector along the ground at `yawDegrees`.
inline Vec3 YawDirection(float yawDegrees) {
    return YawRotation(yawDegrees) * Vec3::Forward();
}

}  // namespace bw
