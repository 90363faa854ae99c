// The headless services record what the game asked for and answer as the test says.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/RecordingServices.h"

namespace bw::test {
namespace {

// One call of each kind, with OpenAddress made twice, is compared as a whole list, so a missing,
// extra or reordered record fails the test.
TEST(RecordingServicesTest, RecordsEveryCallInOrderWithItsArguments) {
    RecordingServices services;
    services.SetQuality({2, false});
    services.SetVSyncCount(1);
    services.SetTargetFrameRate(60);
    services.SetResolution({800, 480}, true);
    services.SetFullScreen(false);
    services.OpenAddress("https://example.com/privacy");
    services.OpenAddress("file:///etc/passwd");
    services.Quit();

    // The last value is true only for the file address: that call is still recorded in its place
    // with its full argument, and the flag sets it apart. Quit takes nothing, so its argument is
    // empty.
    const std::vector<ServiceCall> expected = {
        {"SetQuality", "textureLimit=2 shadows=false", false},
        {"SetVSyncCount", "1", false},
        {"SetTargetFrameRate", "60", false},
        {"SetResolution", "800x480 fullScreen=true", false},
        {"SetFullScreen", "false", false},
        {"OpenAddress", "https://example.com/privacy", false},
        {"OpenAddress", "file:///etc/passwd", true},
        {"Quit", "", false},
    };
    EXPECT_EQ(services.Calls(), expected);

    // Clearing lets a test drop the calls made during its setup and check only what follows.
    services.ClearCalls();
    EXPECT_TRUE(services.Calls().empty());
}

// The record keeps the 9 that was passed while the getter gives the highest allowed count, so a
// caller's out-of-range value stays visible to tests.
TEST(RecordingServicesTest, RecordsTheValuePassedNotTheClampedOne) {
    RecordingServices services;
    services.SetVSyncCount(9);
    // The assertion ends the test here if nothing was recorded, before the index below could read
    // past the end.
    ASSERT_EQ(services.Calls().size(), 1u);
    EXPECT_EQ(services.Calls()[0].argument, "9");
    EXPECT_EQ(services.VSyncCount(), BasicAppServices::kMaxVSyncCount);
}

TEST(RecordingServicesTest, AnswersAsSet) {
    RecordingServices services;
    services.SetReachabilityAnswer(NetworkReachability::NotReachable);
    services.SetDeviceMemoryAnswer(1000);
    EXPECT_EQ(services.Reachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(services.DeviceMemoryMegabytes(), 1000);

    services.SetReachabilityAnswer(NetworkReachability::ViaCarrier);
    // Zero is raised to 1, so code that divides by or compares with the memory size never sees an
    // empty device.
    services.SetDeviceMemoryAnswer(0);
    EXPECT_EQ(services.Reachability(), NetworkReachability::ViaCarrier);
    EXPECT_EQ(services.DeviceMemoryMegabytes(), 1) << "a device always has some memory";
    EXPECT_TRUE(services.Calls().empty()) << "setting answers is not a call of the game";
}

}  // namespace
}  // namespace bw::test
