/*
 * Builds, combines and reads rotations held as quaternions. The builders reduce to AngleAxis or to
 * components that are normalised at the end, since rotating a vector and Inverse are only right
 * for unit length. Angles are degrees at the interface and radians inside.
 */
#include "engine/core/math/Quat.h"

#include <numbers>

namespace bw {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // Adding 360 to a tiny negative such as -1e-9 rounds to exactly 360 in float, which would
    // leave the [0, 360) range.
    return d >= 360.0f ? 0.0f : d;
}

}  // namespace

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::FromEuler(Vec3 d) {
    // The rightmost factor acts first: roll, then pitch, then yaw. ToEuler relies on this order.
    return AngleAxis(d.y, Vec3::Up()) * AngleAxis(d.x, Vec3::Right()) * AngleAxis(d.z, Vec3::Forward());
}

Vec3 Quat::ToEuler() const {
    // Inverse of yaw * pitch * roll: read pitch from the rotated forward's height, then yaw and roll.
    float sinPitch = -2.0f * (y * z - w * x);
    float pitch, yaw, roll;
    // Near the poles yaw and roll turn about the same axis, so only their combination can be read.
    // The branch starts at about 89.2 degrees and also catches a sine that rounding pushed past 1,
    // where asin would give NaN.
    if (std::fabs(sinPitch) > 0.9999f) {  // looking straight up or down: fold roll into yaw
        pitch = std::copysign(90.0f, sinPitch);
        yaw = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRadToDeg;
        roll = 0;
    } else {
        pitch = std::asin(sinPitch) * kRadToDeg;
        yaw = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
        roll = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
    }
    return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

Quat Quat::Normalized() const {
    float len = std::sqrt(x * x + y * y + z * z + w * w);
    if (len < 1e-9f) return Identity();
    return {x / len, y / len, z / len, w / len};
}

// Expanded form of q * v * inverse(q), using two cross products instead of two quaternion
// products. It holds for unit quaternions only.
Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Cross(u, v) * 2.0f;
    return v + t * w + Cross(u, t);
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    if (f.LengthSquared() < 1e-12f) return Identity();
    Vec3 r = Cross(up, f);
    if (r.LengthSquared() < 1e-12f) r = Cross(Vec3::Forward(), f);  // forward parallel to up
    if (r.LengthSquared() < 1e-12f) r = Vec3::Right();
    r = r.Normalized();
    Vec3 u = Cross(f, r);
    // Columns r, u, f form the rotation matrix; convert it to a quaternion.
    float trace = r.x + u.y + f.z;
    Quat q;
    // Each branch divides by four times a component that is not near zero. A half turn about Y has
    // w = 0 and trace -1, so it takes the u.y branch: s = 4, y = 1, w = 0.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.Normalized();
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    Vec3 a = from.Normalized(), b = to.Normalized();
    float d = Dot(a, b);
    if (d > 0.999999f) return Identity();
    // Opposite vectors have a zero cross product and 1 + d near 0, so the general formula has no
    // axis to offer. Any axis perpendicular to a will do; Up replaces Right when a lies along
    // Right.
    if (d < -0.999999f) {
        Vec3 axis = Cross(Vec3::Right(), a);
        if (axis.LengthSquared() < 1e-6f) axis = Cross(Vec3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vec3 c = Cross(a, b);
    // The cross product has length sin and w is 1 + cos, which normalises to the half angle
    // without trigonometry. For 90 degrees both are 1, giving 0.707 each.
    return Quat{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

float Angle(Quat a, Quat b) {
    // atan2 of the difference rotation stays exact for tiny angles, where acos of a dot product does not.
    Quat d = a.Inverse() * b;
    float s = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // q and -q are the same rotation; the absolute value picks the smaller angle, so the result
    // stays within 0 to 180.
    return 2.0f * std::atan2(s, std::fabs(d.w)) * kRadToDeg;
}

Quat Slerp(Quat a, Quat b, float t) {
    float d = Dot(a, b);
    if (d < 0) {  // take the short way round
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Here sin(theta) nears zero and would spoil the divisions below, so a normalised straight
    // blend stands in.
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
            .Normalized();
    }
    float theta = std::acos(d);
    float sa = std::sin((1 - t) * theta) / std::sin(theta), sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

}  // namespace bw
