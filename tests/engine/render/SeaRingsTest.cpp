#include <gtest/gtest.h>

#include "engine/render/SeaRings.h"

namespace bw::test {
namespace {

constexpr float kExtent = 2000;

// World → shadow texture for a light straight down over x in [-10, 30], z in [-20, 20].
Mat4 OverheadBox() {
    Mat4 m;
    m.At(0, 0) = 1.0f / 40, m.At(0, 3) = 0.25f;                  // u from x
    m.At(1, 1) = 0, m.At(1, 2) = 1.0f / 40, m.At(1, 3) = 0.5f;   // v from z
    m.At(2, 1) = -1.0f / 20, m.At(2, 2) = 0, m.At(2, 3) = 0.5f;  // depth from height
    return m;
}

// The same box with the light along the water: its footprint on the water has no end.
Mat4 GrazingBox() {
    Mat4 m = OverheadBox();
    m.At(1, 1) = 1.0f / 40, m.At(1, 2) = 0;  // v from height
    m.At(2, 1) = 0, m.At(2, 2) = 1.0f / 40;  // depth along z
    return m;
}

struct RingCase {
    const char* name;
    bool shadows;
    Mat4 box;
    float shadowEndDepth;  // of a camera 10 m above the water looking along +Z, 60° square view
    bool fog;
    float fogStart, fogEnd;
    SeaRings expected;
};

class SeaRingsTable : public ::testing::TestWithParam<RingCase> {};

TEST_P(SeaRingsTable, ShadowsAsFarAsACascadeReachesTheWaterShadingUpToTheWholeFog) {
    const RingCase& c = GetParam();
    FrameUniforms frame;
    frame.cameraPosition = {0, 10, 0};
    frame.view = Mat4::View(frame.cameraPosition, Quat::Identity());
    frame.projection = Mat4::Perspective(60, 1, 0.3f, 3000);
    frame.viewProjection = frame.projection * frame.view;
    frame.shadowEndDepthMetres = c.shadowEndDepth;
    frame.shadows = c.shadows;
    frame.shadowTexture = {c.box, c.box};
    frame.fog = c.fog;
    frame.fogStartMetres = c.fogStart;
    frame.fogEndMetres = c.fogEnd;
    const SeaRings rings = PlanSeaRings(frame, 0, kExtent);
    EXPECT_NEAR(rings.shadowedMetres, c.expected.shadowedMetres, 0.01f);
    EXPECT_NEAR(rings.shadedMetres, c.expected.shadedMetres, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SeaRingsTable,
    ::testing::Values(
        RingCase{"NoShadowsNoFog", false, OverheadBox(), 80, false, 150, 900, {0, kExtent}},
        // the box's farthest corner from the camera, 30 m along x, and 2 m of margin
        RingCase{"OverheadLight", true, OverheadBox(), 80, true, 150, 900, {32, 900}},
        // the box has no end on the water; the view's slice ends 80 m ahead (+2 m)
        RingCase{"LightAlongTheWater", true, GrazingBox(), 80, true, 150, 900, {82, 900}},
        RingCase{"ShadowedSliceBeyondTheFog", true, GrazingBox(), 2000, true, 150, 900, {900, 900}},
        // 5 m ahead the view's lower edge is still 7 m above the water
        RingCase{"ShadowedSliceAboveTheWater", true, OverheadBox(), 5, true, 150, 900, {0, 900}},
        RingCase{"FogBeyondTheSea", true, OverheadBox(), 80, true, 150, 5000, {32, kExtent}},
        RingCase{"EmptyFogRange", false, OverheadBox(), 80, true, 300, 100, {0, 300.001f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw::test
