/*
 * Table test of how rasteriser threads are assigned to CPUs: the allowed CPUs come back, one for
 * each thread, only when both counts match, and otherwise the list is empty.
 */
#include <gtest/gtest.h>

#include "engine/render/RasteriserThreads.h"

namespace bw {
namespace {

struct SpreadCase {
    const char* name;
    int threads;
    std::vector<int> allowedCpus;
    std::vector<int> expected;
};

class RasteriserThreadCpusTest : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(RasteriserThreadCpusTest, GivesEachThreadItsOwnCpuOnlyWhenTheyMatchTheCpus) {
    const SpreadCase& c = GetParam();
    EXPECT_EQ(RasteriserThreadCpus(c.threads, c.allowedCpus), c.expected);
}

// An empty result means no pinning, so the kernel places the threads. Two threads on CPUs 4 and 9
// get exactly those numbers, not 0 and 1. Too many threads, spare CPUs, no threads and no known
// CPUs all give the empty list.
INSTANTIATE_TEST_SUITE_P(Table, RasteriserThreadCpusTest,
                         ::testing::Values(SpreadCase{"OnePerCpu", 2, {0, 1}, {0, 1}},
                                           SpreadCase{"TheAllowedCpusNotTheFirst", 2, {4, 9}, {4, 9}},
                                           SpreadCase{"MoreThreadsThanCpusLeftToTheKernel", 5, {2, 3}, {}},
                                           SpreadCase{"CpusToSpareLeftToTheKernel", 2, {0, 1, 2, 3}, {}},
                                           SpreadCase{"NoThreads", 0, {0, 1}, {}},
                                           SpreadCase{"NoCpusKnown", 2, {}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw
