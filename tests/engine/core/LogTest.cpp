/*
 * Checks that log lines reach both an in-memory capture and a file, that nothing is recorded while
 * logging is off, and that a file that cannot be opened is reported. The log is static, so a test
 * has to switch it back on before it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace bw::test {
namespace {

TEST(Log, CapturesAndAFileSeeEveryLineWhileSwitchedOnOnly) {
    auto file = std::filesystem::temp_directory_path() / "breakwater-log-test.txt";
    std::filesystem::remove(file);
    ASSERT_TRUE(Log::WriteToFile(file.string()));
    LogCapture capture;
    Log::Info("Data loaded");
    Log::SetEnabled(false);
    Log::Warning("not written");
    Log::SetEnabled(true);
    Log::Error("level is less than array legth");
    Log::WriteToFile("");

    // Stops the test here on a wrong count, since the next check indexes the second line.
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[1].severity, LogSeverity::Error);
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    // Repeats the logged messages letter for letter, spelling included, so change both together.
    EXPECT_EQ(text.str(), "[info] Data loaded\n[error] level is less than array legth\n");
    std::filesystem::remove(file);
}

TEST(Log, UnwritableFileIsRefusedWithALine) {
    LogCapture capture;
    EXPECT_FALSE(Log::WriteToFile("/nonexistent-folder/log.txt"));
    EXPECT_TRUE(capture.Contains("cannot write to /nonexistent-folder/log.txt"));
}

}  // namespace
}  // namespace bw::test
