// The stored settings behave the same in both forms of the application services.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/DesktopServices.h"
#include "engine/platform/RecordingServices.h"

namespace bw::test {
namespace {

template <typename Services>
class AppServicesSettingsTest : public ::testing::Test {
protected:
    Services services;
    LogCapture log;
};

using ServiceForms = ::testing::Types<DesktopServices, RecordingServices>;
TYPED_TEST_SUITE(AppServicesSettingsTest, ServiceForms);

TYPED_TEST(AppServicesSettingsTest, QualityRoundTrips) {
    for (const QualitySettings quality :
         {QualitySettings{2, false}, QualitySettings{1, true}, QualitySettings{0, false}}) {
        this->services.SetQuality(quality);
        EXPECT_EQ(this->services.Quality(), quality);
    }
    EXPECT_TRUE(this->log.Lines().empty());
}

TYPED_TEST(AppServicesSettingsTest, OutOfRangeValuesAreClampedAndLogged) {
    this->services.SetQuality({7, true});
    EXPECT_EQ(this->services.Quality(), (QualitySettings{2, true}));
    this->services.SetQuality({-1, false});
    EXPECT_EQ(this->services.Quality(), (QualitySettings{0, false}));
    this->services.SetVSyncCount(-3);
    EXPECT_EQ(this->services.VSyncCount(), 0);
    this->services.SetVSyncCount(9);
    EXPECT_EQ(this->services.VSyncCount(), BasicAppServices::kMaxVSyncCount);
    EXPECT_EQ(this->log.Count("out of range"), 4);
}

TYPED_TEST(AppServicesSettingsTest, FramePacingAndScreenAreStored) {
    this->services.SetTargetFrameRate(30);
    this->services.SetVSyncCount(2);
    this->services.SetResolution({800, 480}, true);
    EXPECT_EQ(this->services.TargetFrameRate(), 30);
    EXPECT_EQ(this->services.VSyncCount(), 2);
    EXPECT_EQ(this->services.Resolution(), (ScreenResolution{800, 480}));
    EXPECT_TRUE(this->services.FullScreen());

    this->services.SetFullScreen(false);
    EXPECT_FALSE(this->services.FullScreen());
    EXPECT_EQ(this->services.Resolution(), (ScreenResolution{800, 480}));
}

TYPED_TEST(AppServicesSettingsTest, EmptyResolutionIsIgnored) {
    this->services.SetResolution({0, 480}, true);
    EXPECT_EQ(this->services.Resolution(), ScreenResolution{});
    EXPECT_FALSE(this->services.FullScreen());
    EXPECT_TRUE(this->log.Contains("0x480 ignored"));
}

TYPED_TEST(AppServicesSettingsTest, QuitSetsTheFlagTheFrameLoopReads) {
    EXPECT_FALSE(this->services.QuitRequested());
    this->services.Quit();
    EXPECT_TRUE(this->services.QuitRequested());
}

TYPED_TEST(AppServicesSettingsTest, ApplicationIdIsASetting) {
    EXPECT_EQ(this->services.ApplicationId(), kDefaultApplicationId);
    EXPECT_EQ(TypeParam("com.example.other").ApplicationId(), "com.example.other");
}

}  // namespace
}  // namespace bw::test
