/*
 * Generates the built-in shapes as vertices with outward normals and leaves the winding to
 * MeshBuilder. Box, Wedge, Cylinder and Plane add their faces directly; Sphere and Capsule
 * describe rows that Revolve turns around the Y axis; CurvedTrack and Loop describe cross-sections
 * that SweepSlab joins into a road. Counts too small to form a shape are raised to a minimum
 * first. The roads start at the origin heading along +Z, while the other shapes are centred on it.
 */
#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace bw {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// One cross-section of a swept road slab.
struct SweepFrame {
    Vec3 center;         // middle of the road surface
    Vec3 right;          // across the road, unit
    Vec3 up;             // out of the road surface, unit
    float distance = 0;  // metres along the road from its start
};

// A slab of `width` × `thickness` along the frames: road on top, then bottom, sides and end caps.
std::shared_ptr<Mesh> SweepSlab(const std::vector<SweepFrame>& frames, float width, float thickness) {
    MeshBuilder builder;
    const float half = width / 2;
    // Runs one long face along all the frames, between two edges given as distances across and
    // down. Each strip adds its own vertices, so normals are not shared between faces and the
    // slab's edges stay sharp.
    auto strip = [&](float acrossA, float downA, float acrossB, float downB, auto normalOf) {
        std::uint32_t previous = 0;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const SweepFrame& f = frames[i];
            const Vec3 normal = normalOf(f);
            // On a road 4 metres wide, a point 8 metres along gets v = 2, two tiles from the
            // start.
            const float v = f.distance / width;  // square texture tiles along the road
            const std::uint32_t a =
                builder.AddVertex(f.center + f.right * acrossA - f.up * downA, normal, {0, v});
            builder.AddVertex(f.center + f.right * acrossB - f.up * downB, normal, {1, v});
            // Each frame adds two vertices in a row, so index + 1 is always the opposite edge. The
            // corners must go round the quad, not across it.
            if (i > 0) builder.AddQuad(previous, previous + 1, a + 1, a);
            previous = a;
        }
    };
    strip(-half, 0, half, 0, [](const SweepFrame& f) { return f.up; });
    strip(-half, thickness, half, thickness, [](const SweepFrame& f) { return -f.up; });
    strip(half, 0, half, thickness, [](const SweepFrame& f) { return f.right; });
    strip(-half, 0, -half, thickness, [](const SweepFrame& f) { return -f.right; });
    // Reads the first and last frame, so the list must not be empty.
    for (const SweepFrame* end : {&frames.front(), &frames.back()}) {
        // Right × up points along the road, which is outward at the far end; the start cap needs
        // the reverse.
        const Vec3 outward = end == &frames.front() ? Cross(end->up, end->right) : Cross(end->right, end->up);
        const Vec3 r = end->right * half, d = end->up * thickness;
        builder.AddFlatQuad(end->center - r, end->center + r, end->center + r - d, end->center - r - d,
                            outward);
    }
    return builder.Build();
}

// The unit direction in the ground plane at `angle` radians from +X.
Vec3 AroundY(float angle) {
    return {std::cos(angle), 0, std::sin(angle)};
}

// Rows of a round shape from its top pole down: (height offset, polar angle) per row.
std::shared_ptr<Mesh> Revolve(const std::vector<std::pair<float, float>>& rows, float radius, int segments) {
    MeshBuilder builder;
    const int columns = segments + 1;  // the seam is doubled so the texture wraps once
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto [offset, polar] = rows[r];
        for (int s = 0; s < columns; ++s) {
            const float azimuth = 2 * kPi * float(s) / float(segments);
            // A polar angle of 0 points straight up, half of pi points level and pi points
            // straight down.
            const Vec3 normal = AroundY(azimuth) * std::sin(polar) + Vec3::Up() * std::cos(polar);
            // The offset moves the position but not the normal, which lets a capsule's halves sit
            // apart. The texture runs from 1 at the first row to 0 at the last, so at least two
            // rows are needed.
            builder.AddVertex(normal * radius + Vec3::Up() * offset, normal,
                              {float(s) / float(segments), 1 - float(r) / float(rows.size() - 1)});
        }
    }
    for (std::size_t r = 0; r + 1 < rows.size(); ++r)
        for (int s = 0; s < segments; ++s) {
            // With 24 segments a row has 25 vertices, so row 2, step 3 is vertex 53 and the one
            // below it is 78.
            const auto a = std::uint32_t(int(r) * columns + s), below = a + std::uint32_t(columns);
            // At a pole, two corners of the quad coincide; AddTriangle drops the flat half and
            // keeps the other.
            builder.AddQuad(a, a + 1, below + 1, below);
        }
    return builder.Build();
}

}  // namespace

std::shared_ptr<Mesh> MeshShapes::Box(Vec3 size) {
    MeshBuilder builder;
    const Vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            // The normal lies on one axis and the face spans the next two: for axis 1 with sign 1,
            // n is +Y, u is Z and v is X.
            Vec3 n{}, u{}, v{};
            (&n.x)[axis] = sign;
            (&u.x)[(axis + 1) % 3] = 1;
            (&v.x)[(axis + 2) % 3] = 1;
            const Vec3 c = Scale(n, h), du = Scale(u, h), dv = Scale(v, h);
            builder.AddFlatQuad(c - du - dv, c + du - dv, c + du + dv, c - du + dv, n);
        }
    }
    return builder.Build();
}

std::shared_ptr<Mesh> MeshShapes::Wedge(Vec3 size) {
    MeshBuilder builder;
    const Vec3 h = size * 0.5f;
    const Vec3 lowLeft{-h.x, -h.y, -h.z}, lowRight{h.x, -h.y, -h.z};
    const Vec3 backBottomLeft{-h.x, -h.y, h.z}, backBottomRight{h.x, -h.y, h.z};
    const Vec3 topLeft{-h.x, h.y, h.z}, topRight{h.x, h.y, h.z};
    builder.AddFlatQuad(lowLeft, lowRight, backBottomRight, backBottomLeft, {0, -1, 0});
    builder.AddFlatQuad(backBottomLeft, backBottomRight, topRight, topLeft, {0, 0, 1});
    // Square to the slope, which climbs by size.y over size.z. For height 3 and depth 4 it is (0,
    // 0.8, -0.6).
    builder.AddFlatQuad(lowLeft, lowRight, topRight, topLeft, Vec3{0, size.z, -size.y}.Normalized());
    for (float sign : {-1.0f, 1.0f}) {
        const Vec3 n{sign, 0, 0};
        const float x = sign * h.x;
        builder.AddTriangle(builder.AddVertex({x, -h.y, -h.z}, n, {0, 0}),
                            builder.AddVertex({x, -h.y, h.z}, n, {1, 0}),
                            builder.AddVertex({x, h.y, h.z}, n, {1, 1}));
    }
    return builder.Build();
}

std::shared_ptr<Mesh> MeshShapes::Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    MeshBuilder builder;
    const float h = height / 2;
    // The last step repeats the first position with t = 1, so the texture does not run backwards
    // across the final quad.
    for (int s = 0; s <= segments; ++s) {
        const float t = float(s) / float(segments);
        const Vec3 n = AroundY(2 * kPi * t);
        const std::uint32_t bottom = builder.AddVertex(n * radius - Vec3::Up() * h, n, {t, 0});
        builder.AddVertex(n * radius + Vec3::Up() * h, n, {t, 1});
        // The previous column's bottom and top are two places back: the second column makes the
        // quad 0, 2, 3, 1.
        if (s > 0) builder.AddQuad(bottom - 2, bottom, bottom + 1, bottom - 1);
    }
    // The caps need vertices of their own, as their normals point along the axis and not outward
    // from the side.
    for (float sign : {-1.0f, 1.0f}) {
        const Vec3 n = Vec3::Up() * sign;
        const std::uint32_t centre = builder.AddVertex(n * h, n, {0.5f, 0.5f});
        for (int s = 0; s < segments; ++s) {
            const Vec3 a = AroundY(2 * kPi * float(s) / float(segments));
            const Vec3 b = AroundY(2 * kPi * float(s + 1) / float(segments));
            builder.AddTriangle(centre,
                                builder.AddVertex(a * radius + n * h, n, {0.5f + a.x / 2, 0.5f + a.z / 2}),
                                builder.AddVertex(b * radius + n * h, n, {0.5f + b.x / 2, 0.5f + b.z / 2}));
        }
    }
    return builder.Build();
}

std::shared_ptr<Mesh> MeshShapes::Sphere(float radius, int segments, int rings) {
    // With a single ring both rows would be poles and every triangle would be dropped.
    rings = std::max(rings, 2);
    std::vector<std::pair<float, float>> rows;
    for (int r = 0; r <= rings; ++r) rows.push_back({0.0f, kPi * float(r) / float(rings)});
    return Revolve(rows, radius, std::max(segments, 3));
}

std::shared_ptr<Mesh> MeshShapes::Capsule(float radius, float height, int segments, int rings) {
    rings = std::max(rings, 1);
    // Height 2 and radius 0.5 leave 0.5 on each side of the middle. A height below twice the
    // radius gives 0 and so a full sphere, taller than asked for.
    const float halfBody = std::max(height / 2 - radius, 0.0f);
    std::vector<std::pair<float, float>> rows;
    for (int r = 0; r <= rings; ++r) rows.push_back({halfBody, kPi / 2 * float(r) / float(rings)});
    // The level row appears twice, once at each offset, and the quads between the two form the
    // straight body.
    for (int r = 0; r <= rings; ++r) rows.push_back({-halfBody, kPi / 2 * (1 + float(r) / float(rings))});
    return Revolve(rows, radius, std::max(segments, 3));
}

std::shared_ptr<Mesh> MeshShapes::Plane(Vec2 size, int subdivisions, Vec2 uvTiles) {
    subdivisions = std::max(subdivisions, 1);
    MeshBuilder builder;
    const int columns = subdivisions + 1;
    for (int row = 0; row <= subdivisions; ++row)
        for (int col = 0; col <= subdivisions; ++col) {
            const float u = float(col) / float(subdivisions), v = float(row) / float(subdivisions);
            // Subtracting a half centres the plane: with size 10, the corners lie at -5 and 5.
            builder.AddVertex({(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, Vec3::Up(),
                              {u * uvTiles.x, v * uvTiles.y});
        }
    for (int row = 0; row < subdivisions; ++row)
        for (int col = 0; col < subdivisions; ++col) {
            const auto a = std::uint32_t(row * columns + col);
            builder.AddQuad(a, a + 1, a + 1 + std::uint32_t(columns), a + std::uint32_t(columns));
        }
    return builder.Build();
}

std::shared_ptr<Mesh> MeshShapes::CurvedTrack(const CurvedTrackShape& shape) {
    const int segments = std::max(shape.segments, 1);
    // The sign only chooses the side, with positive angles bending towards +X; the arc itself is
    // measured with the angle's magnitude.
    const float turn = shape.angleDegrees >= 0 ? 1.0f : -1.0f;
    const float total = std::abs(shape.angleDegrees) * kPi / 180;
    std::vector<SweepFrame> frames;
    for (int i = 0; i <= segments; ++i) {
        const float a = total * float(i) / float(segments);
        const Vec3 forward{turn * std::sin(a), 0, std::cos(a)};
        // For radius 10 and a quarter turn to +X, the road ends at (10, 0, 10) after about 15.7
        // metres.
        frames.push_back({{turn * shape.radius * (1 - std::cos(a)), 0, shape.radius * std::sin(a)},
                          Cross(Vec3::Up(), forward),
                          Vec3::Up(),
                          shape.radius * a});
    }
    return SweepSlab(frames, shape.width, shape.thickness);
}

std::shared_ptr<Mesh> MeshShapes::Loop(const LoopShape& shape) {
    const int segments = std::max(shape.segments, 4);
    std::vector<SweepFrame> frames;
    float distance = 0;
    for (int i = 0; i <= segments; ++i) {
        const float a = 2 * kPi * float(i) / float(segments);
        // Starts at the bottom, reaches twice the radius at half a turn and comes down again,
        // shifted sideways by sideOffset in all so that the exit clears the entry.
        const Vec3 center{shape.sideOffset * a / (2 * kPi), shape.radius * (1 - std::cos(a)),
                          shape.radius * std::sin(a)};
        // The derivative of the centre by the angle. Its sideways part keeps the cross-sections
        // square to the path as it drifts.
        const Vec3 forward =
            Vec3{shape.sideOffset / (2 * kPi), shape.radius * std::sin(a), shape.radius * std::cos(a)}
                .Normalized();
        // Points from the road to the loop's axis, so the road surface faces inward.
        const Vec3 towardCentre{0, std::cos(a), -std::sin(a)};
        const Vec3 right = Cross(towardCentre, forward).Normalized();
        // Adds up the straight lines between frames, matching the flat pieces that are drawn.
        if (i > 0) distance += Distance(center, frames.back().center);
        frames.push_back({center, right, Cross(forward, right), distance});
    }
    return SweepSlab(frames, shape.width, shape.thickness);
}

}  // namespace bw
