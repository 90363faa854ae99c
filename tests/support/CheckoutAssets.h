#pragma once
// The assets and tests folders of the checkout these tests were built from. Tests whose cases come
// from the shipped content or from fixture files read them from here, not from the environment or
// the compiler's idea of a source path (a compiler cache may make that relative), so that the
// tests find the same files from any build folder.
#include <filesystem>

namespace bw::test {

std::filesystem::path CheckoutAssets();
std::filesystem::path CheckoutTests();

}  // namespace bw::test
