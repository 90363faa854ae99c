// The three quality tiers by device memory, their edges, and the lowest tier's screen size.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/RecordingServices.h"
#include "game/quality/CustomizeQualitySettings.h"

namespace bw::test {
namespace {

// One device and what it should end up with. The screen field is the resolution before the
// component runs; the two fields ending in After are read once it has run.
struct TierCase {
    const char* name;
    int memoryMegabytes;
    ScreenResolution screen;
    int textureLimit;
    bool shadows;
    int vSyncCount;
    int targetFrameRate;
    ScreenResolution resolutionAfter;
    bool fullScreenAfter;
};

class QualityTierTest : public ::testing::TestWithParam<TierCase> {};

TEST_P(QualityTierTest, FitsTheQualityToTheMemory) {
    const TierCase& c = GetParam();
    Engine engine;
    auto& services = engine.AddSystem(std::make_unique<RecordingServices>());
    // The memory and the screen are set before the component is created, so its first frame
    // already sees this device.
    services.SetDeviceMemoryAnswer(c.memoryMegabytes);
    services.SetResolution(c.screen, false);
    services.SetTargetFrameRate(30);  // so a tier that leaves it alone shows
    engine.CreateObject("Quality").Add<game::CustomizeQualitySettings>();
    engine.RunFrame(1.0f / 60);
    EXPECT_EQ(services.Quality().textureLimit, c.textureLimit);
    EXPECT_EQ(services.Quality().shadows, c.shadows);
    EXPECT_EQ(services.VSyncCount(), c.vSyncCount);
    EXPECT_EQ(services.TargetFrameRate(), c.targetFrameRate);
    EXPECT_EQ(services.Resolution(), c.resolutionAfter);
    EXPECT_EQ(services.FullScreen(), c.fullScreenAfter);
}

constexpr ScreenResolution k720{1280, 720};
constexpr ScreenResolution k600{800, 600};

// The cases sit on both sides of each edge: 3000 MB and up is the highest tier, 1001 to 2999 the
// middle one, and 1000 and below the lowest. The highest tier keeps the 30 set beforehand, while
// the other two change it to 60. The lowest tier takes 1280x720 down to 800x480 and full screen,
// but leaves 800x600 in its window.
INSTANTIATE_TEST_SUITE_P(
    Tiers, QualityTierTest,
    ::testing::Values(TierCase{"Memory4096", 4096, k720, 0, true, 1, 30, k720, false},
                      TierCase{"Memory3000IsHighest", 3000, k720, 0, true, 1, 30, k720, false},
                      TierCase{"Memory2999", 2999, k720, 1, false, 2, 60, k720, false},
                      TierCase{"Memory1001", 1001, k720, 1, false, 2, 60, k720, false},
                      TierCase{"Memory1000IsLowest", 1000, k720, 2, false, 1, 60, {800, 480}, true},
                      TierCase{"LowestKeeps800x600", 512, k600, 2, false, 1, 60, k600, false}),
    [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace bw::test
