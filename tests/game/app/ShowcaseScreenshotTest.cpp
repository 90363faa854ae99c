// The showcase scene photographed end to end: through the runner with offscreen GL, and (when the
// window smoke check hands one over) through a real window under a virtual X display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "game/app/Runner.h"
#include "tests/support/Picture.h"

namespace bw::game {
namespace {

using bw::test::Brightness;
using bw::test::Picture;

// Regions of the showcase at 1280x720: sky above the horizon, sea below, the white title, the blue button.
void ExpectShowcase(const Picture& p) {
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);
    const unsigned char* sky = p.At(40, 20);
    const unsigned char* sea = p.At(40, 690);
    EXPECT_GT(sky[2], sky[0] + 40) << "sky is blue";
    EXPECT_GT(sea[2], sea[0] + 40) << "sea is blue";
    EXPECT_GT(Brightness(sky), Brightness(sea) + 150) << "the sky is brighter than the deep sea";
    int titlePixels = 0;
    for (int y = 40; y < 130; ++y)
        for (int x = 320; x < 960; ++x)
            if (Brightness(p.At(x, y)) > 720) ++titlePixels;
    EXPECT_GT(titlePixels, 2000) << "the title's letters are drawn";
    const unsigned char* button = p.At(1010, 600);
    EXPECT_NEAR(button[0], 0x1E, 8);
    EXPECT_NEAR(button[1], 0x88, 8);
    EXPECT_NEAR(button[2], 0xE5, 8);
}

std::filesystem::path Showcase() {
    const char* assets = std::getenv("BREAKWATER_ASSETS");
    return std::filesystem::path(assets ? assets : "assets") / "scenes/showcase.json";
}

TEST(Showcase, HeadlessScreenshotShowsSkySeaTitleAndButton) {
    char pattern[] = "/tmp/breakwater-shot-XXXXXX";
    std::filesystem::path folder = mkdtemp(pattern);
    CommandLine cl;
    cl.headless = true;
    cl.dataDir = folder.string();
    cl.sceneFile = Showcase().string();
    cl.frames = 3;
    cl.screenshot = (folder / "shot.png").string();
    LogCapture log;
    int result = Runner(cl).Run();
    if (log.Contains("no offscreen GL")) GTEST_SKIP() << "this machine has no offscreen OpenGL";
    ASSERT_EQ(result, 0);
    ExpectShowcase(bw::test::LoadPicture(cl.screenshot));
    std::filesystem::remove_all(folder);
}

TEST(Showcase, WindowScreenshotShowsSkySeaTitleAndButton) {
    const char* shot = std::getenv("BREAKWATER_WINDOW_SHOT");
    if (!shot) GTEST_SKIP() << "run by the window smoke check, which photographs a real window";
    ExpectShowcase(bw::test::LoadPicture(shot));
}

}  // namespace
}  // namespace bw::game
