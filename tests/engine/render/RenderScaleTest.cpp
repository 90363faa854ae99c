/*
 * Checks the arithmetic behind rendering at a reduced scale and the image helpers that halve and
 * flip pixels. Sizes go through a table, the setting goes through a NullRenderer, and the image
 * tests set single bytes in small RGBA images so that results can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/ImageOps.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderScale.h"

namespace bw::test {
namespace {

struct ScaleCase {
    const char* name;
    PixelSize screen;
    float scale;
    PixelSize expected;
};

class RenderScaleTable : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(RenderScaleTable, ScalesEachSideAndRounds) {
    EXPECT_EQ(ScaledRenderSize(GetParam().screen, GetParam().scale), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RenderScaleTable,
                         ::testing::Values(ScaleCase{"Full", {1280, 720}, 1.0f, {1280, 720}},
                                           ScaleCase{"Half", {1280, 720}, 0.5f, {640, 360}},
                                           ScaleCase{"ThreeQuarters", {1280, 720}, 0.75f, {960, 540}},
                                           ScaleCase{"Rounds", {1001, 333}, 0.5f, {501, 167}},
                                           ScaleCase{"BelowHalfClamps", {1280, 720}, 0.1f, {640, 360}},
                                           ScaleCase{"AboveFullClamps", {1280, 720}, 2.0f, {1280, 720}},
                                           ScaleCase{"NeverBelowOnePixel", {1, 1}, 0.5f, {1, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RenderScaleSetting, OutOfRangeIsClampedAndLogged) {
    NullRenderer renderer;
    LogCapture log;
    renderer.SetRenderScale(0.2f);
    EXPECT_FLOAT_EQ(renderer.RenderScale(), 0.5f);
    EXPECT_TRUE(log.Contains("Render scale"));
}

// Four bytes to a pixel, all set to the same value, alpha included.
Image Filled(int width, int height, std::uint8_t value) {
    return {width, height, std::vector<std::uint8_t>(std::size_t(width * height * 4), value)};
}

TEST(DownsampleImage, AveragesBlocksPerHalving) {
    Image image = Filled(2, 2, 0);
    image.rgba[0] = 200;   // top-left red
    image.rgba[12] = 100;  // bottom-right red
    const Image half = DownsampleImage(image, 1);
    ASSERT_EQ(half.width, 1);
    // The mean of the four reds: (200 + 0 + 0 + 100) / 4 = 75.
    EXPECT_EQ(half.rgba[0], 75);
    const Image quarter = DownsampleImage(Filled(64, 32, 9), 2);
    EXPECT_EQ(quarter.width, 16);
    EXPECT_EQ(quarter.height, 8);
    EXPECT_EQ(quarter.rgba[5], 9);
}

TEST(DownsampleImage, OddSidesFoldAndStopAtOnePixel) {
    Image image = Filled(3, 1, 0);
    image.rgba[8] = 90;  // the third pixel's red folds into the last block
    const Image half = DownsampleImage(image, 1);
    ASSERT_EQ(half.width, 1);
    ASSERT_EQ(half.height, 1);
    // All three pixels share one block: (0 + 0 + 90) / 3 = 30.
    EXPECT_EQ(half.rgba[0], 30);
    EXPECT_EQ(DownsampleImage(half, 2).width, 1);
}

TEST(FlipRows, TurnsTheImageUpsideDown) {
    // One pixel wide, so row n starts at byte 4 × n; the first and last rows trade places.
    Image image = Filled(1, 3, 0);
    image.rgba[0] = 1;
    image.rgba[8] = 3;
    FlipRows(image);
    EXPECT_EQ(image.rgba[0], 3);
    EXPECT_EQ(image.rgba[8], 1);
}

}  // namespace
}  // namespace bw::test
