#include "engine/nav/NavGeometry.h"

#include <algorithm>
#include <array>

namespace bw {
namespace {

Vec3 Place(const Transform::Pose& pose, Vec3 local) {
    return pose.position + pose.rotation * Scale(pose.scale, local);
}

// The world direction of a local face normal: mirrored by a negative scale, never shrunk by a zero one.
Vec3 PlaceNormal(const Transform::Pose& pose, Vec3 localNormal) {
    auto sign = [](float s) { return s < 0 ? -1.0f : 1.0f; };
    return pose.rotation * Scale(localNormal, {sign(pose.scale.x), sign(pose.scale.y), sign(pose.scale.z)});
}

// Corner i of a box: bit 0 picks +x, bit 1 +y, bit 2 +z.
std::array<Vec3, 8> LocalCorners(const NavBox& box) {
    std::array<Vec3, 8> corners;
    const Vec3 half = box.size * 0.5f;
    for (int i = 0; i < 8; ++i)
        corners[i] =
            box.centre + Vec3{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z};
    return corners;
}

float Turn(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Andrew's monotone chain: the convex outline of the points, in order around it.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    std::vector<Vec2> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Turn(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k - 1);  // the last point repeats the first
    return hull;
}

}  // namespace

void NavGeometry::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
    const int first = int(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

void NavGeometry::AddBox(const NavBox& box, const Transform::Pose& pose) {
    const std::array<Vec3, 8> local = LocalCorners(box);
    std::array<Vec3, 8> world;
    for (int i = 0; i < 8; ++i) world[i] = Place(pose, local[i]);

    struct Face {
        int a, b, c, d;  // corners around the face
        Vec3 normal;     // local, outward
    };
    static constexpr Face kTop{2, 3, 7, 6, {0, 1, 0}};
    static constexpr Face kSides[] = {{0, 1, 3, 2, {0, 0, -1}},
                                      {4, 6, 7, 5, {0, 0, 1}},
                                      {0, 2, 6, 4, {-1, 0, 0}},
                                      {1, 5, 7, 3, {1, 0, 0}},
                                      {0, 4, 5, 1, {0, -1, 0}}};
    auto addFace = [&](const Face& f) {
        Vec3 a = world[f.a], b = world[f.b], c = world[f.c], d = world[f.d];
        // Wind each face so its normal points out of the box, whatever the placement mirrors.
        if (Dot(Cross(b - a, c - a), PlaceNormal(pose, f.normal)) < 0) std::swap(b, d);
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    };
    addFace(kTop);
    if (box.size.y > 0)
        for (const Face& side : kSides) addFace(side);
}

void NavGeometry::AddBlocker(const NavBox& box, const Transform::Pose& pose) {
    NavBlocker blocker;
    std::vector<Vec2> outline;
    bool first = true;
    for (Vec3 corner : LocalCorners(box)) {
        Vec3 w = Place(pose, corner);
        outline.push_back({w.x, w.z});
        blocker.bottomY = first ? w.y : std::min(blocker.bottomY, w.y);
        blocker.topY = first ? w.y : std::max(blocker.topY, w.y);
        first = false;
    }
    blocker.footprint = ConvexHull(std::move(outline));
    blockers.push_back(std::move(blocker));
}

}  // namespace bw
