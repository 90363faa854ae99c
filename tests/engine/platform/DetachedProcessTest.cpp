// Starting a program without a shell and without waiting for it.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/DetachedProcess.h"

namespace bw::test {
namespace {

TEST(DetachedProcessTest, StartsAProgramFoundOnPath) {
    LogCapture log;
    EXPECT_TRUE(StartDetached("true", "https://example.com"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(DetachedProcessTest, MissingProgramIsLoggedNotRun) {
    LogCapture log;
    EXPECT_FALSE(StartDetached("breakwater-no-such-program", "x"));
    EXPECT_TRUE(log.Contains("Could not start breakwater-no-such-program"));
}

}  // namespace
}  // namespace bw::test
