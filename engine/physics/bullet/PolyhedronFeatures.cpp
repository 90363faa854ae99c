#include "engine/physics/bullet/PolyhedronFeatures.h"

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <vector>

namespace bw {
namespace {

// Bullet takes edges whose directions differ by at most this, either way round, as one.
bool SameDirection(const btVector3& a, const btVector3& b) {
    auto almostZero = [](const btVector3& v) {
        return !(btFabs(v.x()) > 1e-6 || btFabs(v.y()) > 1e-6 || btFabs(v.z()) > 1e-6);
    };
    return almostZero(a - b) || almostZero(a + b);
}

void WorkOutPlanes(btConvexPolyhedron& p) {
    for (int i = 0; i < p.m_faces.size(); ++i) {
        btFace& face = p.m_faces[i];
        const int count = face.m_indices.size();
        btVector3 first = p.m_vertices[face.m_indices[1 % count]] - p.m_vertices[face.m_indices[0]];
        first.normalize();
        btVector3 second = p.m_vertices[face.m_indices[2 % count]] - p.m_vertices[face.m_indices[1 % count]];
        second.normalize();
        btVector3 normal = first.cross(second);
        normal.normalize();
        btScalar nearest = 1e30f;
        for (int v = 0; v < count; ++v)
            nearest = std::min(nearest, p.m_vertices[face.m_indices[v]].dot(normal));
        face.m_plane[0] = normal.getX();
        face.m_plane[1] = normal.getY();
        face.m_plane[2] = normal.getZ();
        face.m_plane[3] = -nearest;
    }
}

void WorkOutUniqueEdges(btConvexPolyhedron& p) {
    p.m_uniqueEdges.resize(0);
    for (int i = 0; i < p.m_faces.size(); ++i) {
        const btFace& face = p.m_faces[i];
        const int count = face.m_indices.size();
        for (int j = 0; j < count; ++j) {
            // Bullet keys an edge by its two vertices, the higher index first, and runs it to the lower.
            const auto [low, high] = std::minmax(face.m_indices[j], face.m_indices[(j + 1) % count]);
            btVector3 edge = p.m_vertices[low] - p.m_vertices[high];
            edge.normalize();
            bool known = false;
            for (int e = 0; e < p.m_uniqueEdges.size() && !known; ++e)
                known = SameDirection(p.m_uniqueEdges[e], edge);
            if (!known) p.m_uniqueEdges.push_back(edge);
        }
    }
}

void WorkOutCentre(btConvexPolyhedron& p) {
    // The faces' fans of triangles, each at its centre, weighted by its area.
    p.m_localCenter.setValue(0, 0, 0);
    btScalar totalArea = 0;
    for (int i = 0; i < p.m_faces.size(); ++i) {
        const btFace& face = p.m_faces[i];
        const int count = face.m_indices.size();
        const btVector3& p0 = p.m_vertices[face.m_indices[0]];
        for (int j = 1; j <= count - 2; ++j) {
            const btVector3& p1 = p.m_vertices[face.m_indices[j]];
            const btVector3& p2 = p.m_vertices[face.m_indices[(j + 1) % count]];
            const btScalar area = ((p0 - p1).cross(p0 - p2)).length() * 0.5f;
            const btVector3 centre = (p0 + p1 + p2) / 3.0f;
            p.m_localCenter += area * centre;
            totalArea += area;
        }
    }
    p.m_localCenter /= totalArea;
}

// A face whose normal is exactly a world axis: its test of a point is one coordinate.
struct AxisFace {
    int axis;
    bool positive;
    btScalar offset;  // the plane's fourth term
};

std::optional<std::vector<AxisFace>> AxisFacesOf(const btConvexPolyhedron& p) {
    std::vector<AxisFace> faces;
    for (int i = 0; i < p.m_faces.size(); ++i) {
        const btScalar* plane = p.m_faces[i].m_plane;
        int axis = -1;
        for (int k = 0; k < 3; ++k) {
            if (plane[k] == 0) continue;
            if (axis >= 0 || btFabs(plane[k]) != 1) return std::nullopt;
            axis = k;
        }
        if (axis < 0) return std::nullopt;
        faces.push_back({axis, plane[axis] > 0, plane[3]});
    }
    return faces;
}

// btConvexPolyhedron::testContainment: the eight corners of the inner box inside every face. A
// corner's coordinate on an axis is the centre's plus or minus the extent; a dot product with an
// axis normal is that coordinate, exactly.
bool InnerBoxInside(const btConvexPolyhedron& p, const std::optional<std::vector<AxisFace>>& axisFaces) {
    if (!axisFaces) return p.testContainment();
    for (const AxisFace& face : *axisFaces) {
        const btScalar centre = p.m_localCenter[face.axis];
        const btScalar extent = p.m_extents[face.axis];
        for (btScalar coordinate : {centre + extent, centre + -extent}) {
            const btScalar along = face.positive ? coordinate : -coordinate;
            if (along + face.offset > 0.0f) return false;
        }
    }
    return true;
}

// btConvexPolyhedron::initialize2: the radius, the bounds, and the largest centred box found inside
// by shrinking its longest side, then growing the other two, in 1,024 steps each.
void WorkOutInnerBox(btConvexPolyhedron& p) {
    p.m_radius = FLT_MAX;
    for (int i = 0; i < p.m_faces.size(); ++i) {
        const btScalar* plane = p.m_faces[i].m_plane;
        const btScalar distance =
            btFabs(p.m_localCenter.dot(btVector3(plane[0], plane[1], plane[2])) + plane[3]);
        if (distance < p.m_radius) p.m_radius = distance;
    }
    btVector3 lowest(FLT_MAX, FLT_MAX, FLT_MAX), highest(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    for (int i = 0; i < p.m_vertices.size(); ++i)
        for (int k = 0; k < 3; ++k) {
            if (p.m_vertices[i][k] < lowest[k]) lowest[k] = p.m_vertices[i][k];
            if (p.m_vertices[i][k] > highest[k]) highest[k] = p.m_vertices[i][k];
        }
    p.mC.setValue(highest.x() + lowest.x(), highest.y() + lowest.y(), highest.z() + lowest.z());
    p.mE.setValue(highest.x() - lowest.x(), highest.y() - lowest.y(), highest.z() - lowest.z());

    const auto axisFaces = AxisFacesOf(p);
    const btScalar r = p.m_radius / sqrtf(3.0f);
    const int longest = p.mE.maxAxis();
    const btScalar shrinkStep = (p.mE[longest] * 0.5f - r) / 1024.0f;
    p.m_extents[0] = p.m_extents[1] = p.m_extents[2] = r;
    p.m_extents[longest] = p.mE[longest] * 0.5f;
    bool found = false;
    for (int j = 0; j < 1024 && !found; ++j) {
        found = InnerBoxInside(p, axisFaces);
        if (!found) p.m_extents[longest] -= shrinkStep;
    }
    if (!found) {
        p.m_extents[0] = p.m_extents[1] = p.m_extents[2] = r;
        return;
    }
    const btScalar growStep = (p.m_radius - r) / 1024.0f;
    const int e0 = (1 << longest) & 3;
    const int e1 = (1 << e0) & 3;
    for (int j = 0; j < 1024; ++j) {
        const btScalar saved0 = p.m_extents[e0];
        const btScalar saved1 = p.m_extents[e1];
        p.m_extents[e0] += growStep;
        p.m_extents[e1] += growStep;
        if (!InnerBoxInside(p, axisFaces)) {
            p.m_extents[e0] = saved0;
            p.m_extents[e1] = saved1;
            break;
        }
    }
}

}  // namespace

void WorkOutPolyhedronFeatures(btConvexPolyhedron& polyhedron) {
    WorkOutPlanes(polyhedron);
    WorkOutUniqueEdges(polyhedron);
    WorkOutCentre(polyhedron);
    WorkOutInnerBox(polyhedron);
}

}  // namespace bw
