// Reading the device's memory from a /proc/meminfo report.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/platform/DeviceMemory.h"

namespace bw::test {
namespace {

// One report text and the value expected from it, where nullopt means the report gives no usable
// total.
struct MeminfoCase {
    const char* name;
    const char* report;
    std::optional<long long> kilobytes;
};

class MemTotalTest : public ::testing::TestWithParam<MeminfoCase> {};

// The parser reads from a stream, so fixed text can take the place of the real /proc/meminfo.
TEST_P(MemTotalTest, ReadsTheMemTotalLine) {
    std::istringstream report(GetParam().report);
    EXPECT_EQ(MemTotalKilobytes(report), GetParam().kilobytes);
}

// A rejected line gives nullopt, never a partial reading: "16 GB" must not pass as 16 kB, and zero
// counts as no answer.
INSTANTIATE_TEST_SUITE_P(
    Reports, MemTotalTest,
    ::testing::Values(MeminfoCase{"Typical", "MemTotal:       16318412 kB\nMemFree:         1234 kB\n",
                                  16318412},
                      MeminfoCase{"NotFirstLine", "MemFree: 1234 kB\nMemTotal: 2048000 kB\n", 2048000},
                      MeminfoCase{"OtherLinesOnly", "MemFree: 1234 kB\nMemAvailable: 99 kB\n", std::nullopt},
                      MeminfoCase{"NameIsAPrefixOnly", "MemTotalX: 5 kB\n", std::nullopt},
                      MeminfoCase{"NotANumber", "MemTotal: lots kB\n", std::nullopt},
                      MeminfoCase{"Zero", "MemTotal: 0 kB\n", std::nullopt},
                      MeminfoCase{"OtherUnit", "MemTotal: 16 GB\n", std::nullopt},
                      MeminfoCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string{info.param.name}; });

// This reads the machine the tests run on, so only a lower bound can be asserted.
TEST(DeviceMemoryTest, ThisMachineHasSomeMemory) {
    EXPECT_GT(DeviceMemoryMegabytes(), 0);
}

}  // namespace
}  // namespace bw::test
