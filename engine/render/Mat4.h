#pragma once
// 4×4 matrices for the renderer, stored column by column as OpenGL reads them.
// World space is the engine's (+X right, +Y up, +Z forward); view space is OpenGL's (the camera
// looks down -Z), so view matrices flip Z.
#include <array>

#include "engine/core/math/Quat.h"
#include "engine/core/math/Vec3.h"

namespace bw {

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
};

struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0,
                            0, 0, 1, 0, 0, 0, 0, 1};  // column-major; identity by default

    float& At(int row, int column) { return m[std::size_t(column) * 4 + std::size_t(row)]; }
    float At(int row, int column) const { return m[std::size_t(column) * 4 + std::size_t(row)]; }
    const float* Data() const { return m.data(); }

    static Mat4 Translation(Vec3 t);
    static Mat4 Scaling(Vec3 s);
    static Mat4 Rotation(Quat q);
    /// Translation × rotation × scale: the placement of a scene object.
    static Mat4 FromPose(Vec3 position, Quat rotation, Vec3 scale);
    /// OpenGL perspective projection; `verticalFovDegrees` across the view's height.
    static Mat4 Perspective(float verticalFovDegrees, float aspect, float nearDistance, float farDistance);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float nearDistance,
                             float farDistance);
    /// World → view space for an eye at `position` turned by `rotation` (looking along its +Z).
    static Mat4 View(Vec3 position, Quat rotation);

    Mat4 operator*(const Mat4& o) const;
    Vec4 operator*(Vec4 v) const;
    /// Applies the matrix to a point, with the perspective divide.
    Vec3 TransformPoint(Vec3 p) const;
    Mat4 Inverse() const;
};

}  // namespace bw
