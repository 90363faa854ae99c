#pragma once
// Which addresses the game may hand to the system to open. Addresses come from configuration and
// from the promotion server, so anything that could make the opener do something else is refused:
// only web and app-store schemes, a plain host name, and characters an address may carry
// unencoded (RFC 3986); no spaces, control characters, credentials or leading '-'.
#include <cstddef>
#include <string_view>

namespace bw {

/// Schemes that may be opened, compared without regard to letter case.
inline constexpr std::string_view kOpenableSchemes[] = {"http", "https", "market", "itms-apps"};
inline constexpr std::size_t kMaxAddressLength = 2048;

/// Why the address may not be opened, or empty when it may.
std::string_view AddressRefusal(std::string_view address);

/// Whether the address may be opened; a refused one is logged as a warning with the reason.
bool IsOpenableAddress(std::string_view address);

}  // namespace bw
