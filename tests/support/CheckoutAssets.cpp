#include "tests/support/CheckoutAssets.h"

namespace bw::test {

std::filesystem::path CheckoutAssets() {
    return BREAKWATER_CHECKOUT_ASSETS;
}

}  // namespace bw::test
