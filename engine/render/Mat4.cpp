/*
 * Builds, combines and inverts the matrices that place objects and project them. They act on
 * column vectors, so in a product the right-hand matrix applies first, and a translation sits in
 * column 3. View turns the engine's forward into -Z, which both projections rely on when they map
 * near and far to depths -1 and 1. Builders other than Perspective start from the identity and
 * overwrite the cells they need.
 */
#include "engine/render/Mat4.h"

#include <cmath>
#include <numbers>

namespace bw {

Mat4 Mat4::Translation(Vec3 t) {
    Mat4 r;
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
}

Mat4 Mat4::Scaling(Vec3 s) {
    Mat4 r;
    r.At(0, 0) = s.x;
    r.At(1, 1) = s.y;
    r.At(2, 2) = s.z;
    return r;
}

Mat4 Mat4::Rotation(Quat q) {
    // A rotation's columns are the places where the three axes land, so turning each axis gives
    // them directly.
    const Vec3 x = q * Vec3::Right(), y = q * Vec3::Up(), z = q * Vec3::Forward();
    Mat4 r;
    r.At(0, 0) = x.x, r.At(1, 0) = x.y, r.At(2, 0) = x.z;
    r.At(0, 1) = y.x, r.At(1, 1) = y.y, r.At(2, 1) = y.z;
    r.At(0, 2) = z.x, r.At(1, 2) = z.y, r.At(2, 2) = z.z;
    return r;
}

Mat4 Mat4::FromPose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 r = Rotation(rotation);
    // Scaling the columns equals multiplying by Scaling on the right, and filling in column 3
    // equals Translation on the left, so two full products are saved.
    for (int row = 0; row < 3; ++row) {
        r.At(row, 0) *= scale.x;
        r.At(row, 1) *= scale.y;
        r.At(row, 2) *= scale.z;
    }
    r.At(0, 3) = position.x;
    r.At(1, 3) = position.y;
    r.At(2, 3) = position.z;
    return r;
}

Mat4 Mat4::Perspective(float verticalFovDegrees, float aspect, float nearDistance, float farDistance) {
    // Degrees × π / 360 is half the angle in radians. At 90 degrees f is 1, so a point as high as
    // it is far away lands on the top edge.
    const float f = 1.0f / std::tan(verticalFovDegrees * std::numbers::pi_v<float> / 360.0f);
    Mat4 r;
    // The identity's 1 at (3, 3) has to go, or w would be the distance plus one.
    r.m.fill(0);
    r.At(0, 0) = f / aspect;
    r.At(1, 1) = f;
    // With near 1 and far 3 this row is -2 and -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 /
    // 3 = 1. The two distances must differ, and near must not be zero.
    r.At(2, 2) = (farDistance + nearDistance) / (nearDistance - farDistance);
    r.At(2, 3) = 2 * farDistance * nearDistance / (nearDistance - farDistance);
    r.At(3, 2) = -1;
    return r;
}

Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float nearDistance,
                        float farDistance) {
    Mat4 r;
    // Each range maps to -1..1 and must not be empty: left 0 and right 10 give a factor of 0.2 and
    // an offset of -1, so x = 10 lands at 1.
    r.At(0, 0) = 2 / (right - left);
    r.At(1, 1) = 2 / (top - bottom);
    // Negative because the view looks down -Z: near 1 and far 3 give -z - 2, which takes z = -3 to
    // 1.
    r.At(2, 2) = -2 / (farDistance - nearDistance);
    r.At(0, 3) = -(right + left) / (right - left);
    r.At(1, 3) = -(top + bottom) / (top - bottom);
    r.At(2, 3) = -(farDistance + nearDistance) / (farDistance - nearDistance);
    return r;
}

Mat4 Mat4::View(Vec3 position, Quat rotation) {
    // The inverse of the eye's placement, then Z flipped so "forward" becomes OpenGL's -Z.
    const Mat4 inverse = Rotation(rotation.Inverse()) * Translation(-position);
    // The eye moves to the origin before its turn is undone. For an unturned eye at z = 5, a point
    // at z = 8 comes to 3, then -3 after the flip.
    return Scaling({1, 1, -1}) * inverse;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += At(row, k) * o.At(k, c);
            r.At(row, c) = sum;
        }
    return r;
}

Vec4 Mat4::operator*(Vec4 v) const {
    auto row = [&](int i) { return At(i, 0) * v.x + At(i, 1) * v.y + At(i, 2) * v.z + At(i, 3) * v.w; };
    return {row(0), row(1), row(2), row(3)};
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    const Vec4 r = *this * Vec4{p.x, p.y, p.z, 1};
    const float w = std::abs(r.w) > 1e-12f ? r.w : 1e-12f;
    return {r.x / w, r.y / w, r.z / w};
}

Mat4 Mat4::Inverse() const {
    // Cofactor expansion (the well-known form written out for column-major storage).
    const auto& a = m;
    // Holds the transposed cofactors, not yet divided by the determinant.
    std::array<float, 16> inv{};
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Row 0 of the undivided inverse times column 0 of the matrix is the determinant, so the
    // cofactors above are reused.
    const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    // Callers get no other sign of failure. A uniform scale of 0.00001 (determinant 1e-15) still
    // inverts; 0.0000001 (1e-21) does not.
    if (std::abs(det) < 1e-20f) return r;  // singular: identity rather than infinities
    for (std::size_t i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

}  // namespace bw
