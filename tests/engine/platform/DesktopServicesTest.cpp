// The desktop services hand accepted addresses, unchanged, to the fixed opener program.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DesktopServices.h"

namespace bw::test {
namespace {

// Each test gets a fresh fixture whose opener callback only notes what it was asked to start, so
// no browser is launched while the tests run.
class DesktopServicesTest : public ::testing::Test {
protected:
    std::vector<std::pair<std::string, std::string>> started;  // program, argument
    DesktopServices services{std::string(kDefaultApplicationId),
                             [this](const std::string& program, const std::string& argument) {
                                 // Returning true tells the services that the start succeeded.
                                 started.emplace_back(program, argument);
                                 return true;
                             }};
    LogCapture log;
};

TEST_F(DesktopServicesTest, AcceptedAddressGoesToTheOpenerAsItsOneArgument) {
    // The query, the escaped %20 and the fragment would each show up any re-encoding, trimming or
    // splitting on the way to the opener.
    const std::string address = "https://example.com/a?b=c&d=%20e#f";
    services.OpenAddress(address);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].first, "xdg-open");
    EXPECT_EQ(started[0].second, address);
}

TEST_F(DesktopServicesTest, RefusedAddressStartsNothingAndWarns) {
    services.OpenAddress("javascript:alert(1)");
    // An argument starting with dashes could be read by the opener as an option rather than an
    // address.
    services.OpenAddress("--version");
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(log.Count("Refused to open address"), 2);
}

TEST(DesktopServicesMachine, DeviceMemoryIsPositive) {
    EXPECT_GT(DesktopServices().DeviceMemoryMegabytes(), 0);
}

}  // namespace
}  // namespace bw::test
