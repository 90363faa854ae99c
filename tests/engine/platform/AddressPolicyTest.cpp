// Which addresses may be opened, as a table; both service forms share this policy.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AddressPolicy.h"

namespace bw::test {
namespace {

struct AddressCase {
    const char* name;
    std::string address;
    const char* refusal;  // part of the expected reason; empty when the address is accepted
};

class AddressPolicyTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AddressPolicyTest, AcceptsOrRefusesWithReason) {
    const AddressCase& c = GetParam();
    const std::string refusal(AddressRefusal(c.address));
    if (*c.refusal == '\0') {
        EXPECT_EQ(refusal, "") << c.address;
    } else {
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.address << " refused for: " << refusal;
    }

    LogCapture log;
    EXPECT_EQ(IsOpenableAddress(c.address), refusal.empty());
    EXPECT_EQ(log.Count("Refused to open address"), refusal.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, AddressPolicyTest,
    ::testing::Values(AddressCase{"Https", "https://example.com", ""},
                      AddressCase{"HttpWithPathQueryFragment", "http://example.com/a/b?q=1&r=2#top", ""},
                      AddressCase{"UpperCaseScheme", "HTTPS://EXAMPLE.COM/", ""},
                      AddressCase{"Port", "https://example.com:8080/x", ""},
                      AddressCase{"StorePageWithReferral",
                                  "https://play.google.com/store/apps/details?id=com.breakwater.game"
                                  "&referrer=utm_source%3DBW_Icon_MainMenu",
                                  ""},
                      AddressCase{"MarketScheme", "market://details?id=com.breakwater.game", ""},
                      AddressCase{"ItmsAppsScheme", "itms-apps://itunes.apple.com/app/id123456789", ""}),
    [](const auto& info) { return std::string{info.param.name}; });

INSTANTIATE_TEST_SUITE_P(
    Refused, AddressPolicyTest,
    ::testing::Values(
        AddressCase{"Empty", "", "empty"}, AddressCase{"NoScheme", "example.com", "'://'"},
        AddressCase{"FileScheme", "file:///etc/passwd", "scheme not allowed"},
        AddressCase{"JavascriptScheme", "javascript:alert(1)", "'://'"},
        AddressCase{"JavascriptWithSlashes", "javascript://x/%0aalert(1)", "scheme not allowed"},
        AddressCase{"FtpScheme", "ftp://example.com/file", "scheme not allowed"},
        AddressCase{"SchemeLookalike", "https-evil://example.com", "scheme not allowed"},
        AddressCase{"SchemeWithoutSlashes", "https:example.com", "'://'"},
        AddressCase{"NothingAfterScheme", "https://", "no host"},
        AddressCase{"EmptyHost", "https:///etc/passwd", "no host"},
        AddressCase{"EmptyHostBeforePort", "https://:80/", "no host"},
        AddressCase{"LeadingDash", "-https://example.com", "'-'"}, AddressCase{"OptionLike", "--help", "'-'"},
        AddressCase{"Space", "https://example.com/a b", "space"},
        AddressCase{"SpaceInHost", "https://exa mple.com", "space"},
        AddressCase{"Newline", "https://example.com/\nrm", "control"},
        AddressCase{"Tab", "https://example.com/\t", "control"},
        AddressCase{"NulByte", std::string("https://example.com/") + '\0' + "x", "control"},
        AddressCase{"Delete", "https://example.com/\x7f", "control"},
        AddressCase{"CommandSubstitution", "https://example.com/$(reboot)", "percent-encoded"},
        AddressCase{"Backtick", "https://example.com/`id`", "percent-encoded"},
        AddressCase{"Quote", "https://example.com/'x'", "percent-encoded"},
        AddressCase{"NonAscii", "https://ex\xC3\xA4mple.com", "percent-encoded"},
        AddressCase{"Credentials", "https://user:secret@example.com/", "credentials"},
        AddressCase{"HostOddCharacter", "https://ex%61mple.com/", "plain host"},
        AddressCase{"HostLeadingDot", "https://.example.com/", "plain host"},
        AddressCase{"BadPort", "https://example.com:http/", "port"},
        AddressCase{"EmptyPort", "https://example.com:/", "port"},
        AddressCase{"TooLong", "https://example.com/" + std::string(kMaxAddressLength, 'a'), "too long"}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST(AddressPolicyLog, QuotesRefusedAddressWithoutItsControlCharacters) {
    LogCapture log;
    IsOpenableAddress("https://example.com/\x1b[2J");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].severity, LogSeverity::Warning);
    EXPECT_EQ(log.Lines()[0].text.find('\x1b'), std::string::npos) << log.Lines()[0].text;
    EXPECT_TRUE(log.Contains("https://example.com/?[2J"));
}

}  // namespace
}  // namespace bw::test
