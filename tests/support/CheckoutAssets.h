#pragma once
// The assets folder of the checkout these tests were built from. Tests whose cases come from the
// shipped content read it from here, not from the environment, so that listing the tests finds
// the same cases from any build folder.
#include <filesystem>

namespace bw::test {

std::filesystem::path CheckoutAssets();

}  // namespace bw::test
