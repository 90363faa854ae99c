/*
 * Turns two macros that the build must define into folder paths, fixed at compile time and not
 * checked for existence.
 */
#include "tests/support/CheckoutAssets.h"

namespace bw::test {

std::filesystem::path CheckoutAssets() {
    return BREAKWATER_CHECKOUT_ASSETS;
}

std::filesystem::path CheckoutTests() {
    return BREAKWATER_CHECKOUT_TESTS;
}

}  // namespace bw::test
