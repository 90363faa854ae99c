/*
 * Decides whether an address may be handed to the system opener, and says why not. AddressRefusal
 * checks length and characters first, then the scheme, then passes the part between "://" and the
 * path to HostRefusal. An empty reason means accepted all the way through. IsOpenableAddress turns
 * that reason into a yes or no and logs refusals.
 */
#include "engine/platform/AddressPolicy.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"

namespace bw {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c);
}

// Unreserved and reserved characters of RFC 3986 and '%' for escapes, but not ' and $: no address
// of ours needs them and the system opener is itself a script.
bool IsAddressCharacter(char c) {
    return IsAsciiLetterOrDigit(c) ||
           std::string_view("-._~:/?#[]@!&()*+,;=%").find(c) != std::string_view::npos;
}

bool IsHostCharacter(char c) {
    return IsAsciiLetterOrDigit(c) || c == '-' || c == '.';
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Passing both ends makes different lengths unequal, so a mere prefix of a scheme does not
    // match. The unsigned parameters matter because std::tolower is undefined for negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view HostRefusal(std::string_view authority) {
    // Comes before the split at the colon: "user:pw@host" would otherwise be judged with "user" as
    // its host.
    if (authority.find('@') != std::string_view::npos) return "credentials in the address";
    const std::size_t colon = authority.find(':');
    // Without a colon the count is npos and the whole authority is the host; "host:8080" splits
    // into "host" and "8080".
    const std::string_view host = authority.substr(0, colon);
    if (host.empty()) return "no host";
    if (!IsAsciiLetterOrDigit(host.front()) || !std::all_of(host.begin(), host.end(), IsHostCharacter))
        return "host is not a plain host name";
    if (colon == std::string_view::npos) return {};
    const std::string_view port = authority.substr(colon + 1);
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), IsDigit)) return "bad port";
    return {};
}

}  // namespace

std::string_view AddressRefusal(std::string_view address) {
    if (address.empty()) return "empty address";
    if (address.size() > kMaxAddressLength) return "address too long";
    if (address.front() == '-') return "starts with '-'";
    for (char c : address) {
        if (c == ' ') return "contains a space";
        // The cast keeps bytes above 0x7f, negative where char is signed, from being reported as
        // control characters; the next test refuses them.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "contains a control character";
        if (!IsAddressCharacter(c)) return "contains a character that must be percent-encoded";
    }

    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) return "not an absolute address with '://'";
    const std::string_view scheme = address.substr(0, schemeEnd);
    if (std::none_of(std::begin(kOpenableSchemes), std::end(kOpenableSchemes),
                     [&](std::string_view allowed) { return EqualsIgnoringCase(scheme, allowed); }))
        return "scheme not allowed";

    const std::string_view rest = address.substr(schemeEnd + 3);
    // For "host:8080/a?b" this passes "host:8080"; with no delimiter, everything left is passed.
    return HostRefusal(rest.substr(0, rest.find_first_of("/?#")));
}

bool IsOpenableAddress(std::string_view address) {
    const std::string_view refusal = AddressRefusal(address);
    if (refusal.empty()) return true;
    // Quote a bounded prefix only: the address may be long or hold bytes a terminal would act on.
    std::string shown;
    for (char c : address.substr(0, 200)) shown += IsAddressCharacter(c) ? c : '?';
    Log::Warning("Refused to open address \"" + shown + "\": " + std::string(refusal));
    return false;
}

}  // namespace bw
