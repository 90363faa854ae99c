#include "engine/physics/bullet/BoxOverlap.h"

#include <algorithm>

namespace bw {

std::optional<bool> BoxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b,
                                 const btVector3& halfB, btScalar toleranceMetres) {
    // Edges this close to parallel give no axis of their own: the faces' axes decide for them.
    constexpr btScalar kParallelSine = btScalar(1e-4);
    const btMatrix3x3& basisA = a.getBasis();
    const btMatrix3x3& basisB = b.getBasis();
    btScalar r[3][3], absR[3][3];  // b's axes in a's frame
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = basisA.getColumn(i).dot(basisB.getColumn(j));
            absR[i][j] = btFabs(r[i][j]);
        }
    const btVector3 between = b.getOrigin() - a.getOrigin();
    btScalar t[3];
    for (int i = 0; i < 3; ++i) t[i] = between.dot(basisA.getColumn(i));

    btScalar widest = -BT_LARGE_FLOAT;  // the largest gap along any axis; negative: overlap on all
    auto gap = [&widest](btScalar centres, btScalar reach, btScalar axisLength) {
        widest = std::max(widest, (btFabs(centres) - reach) / axisLength);
    };
    for (int i = 0; i < 3; ++i)
        gap(t[i], halfA[i] + halfB[0] * absR[i][0] + halfB[1] * absR[i][1] + halfB[2] * absR[i][2], 1);
    for (int j = 0; j < 3; ++j)
        gap(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j],
            halfB[j] + halfA[0] * absR[0][j] + halfA[1] * absR[1][j] + halfA[2] * absR[2][j], 1);
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const btScalar length = btSqrt(std::max(btScalar(0), 1 - r[i][j] * r[i][j]));
            if (length < kParallelSine) continue;
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The axis a_i × b_j, its centres' distance and both boxes' reach along it.
            gap(t[i2] * r[i1][j] - t[i1] * r[i2][j],
                halfA[i1] * absR[i2][j] + halfA[i2] * absR[i1][j] + halfB[j1] * absR[i][j2] +
                    halfB[j2] * absR[i][j1],
                length);
        }
    }
    if (widest > toleranceMetres) return false;
    if (widest < -toleranceMetres) return true;
    return std::nullopt;
}

}  // namespace bw
