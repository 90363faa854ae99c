// Where the game looks for its assets when nothing says: from the working folder, then from the
// program's own folder upwards, so a build tree finds the checkout's assets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/AssetStore.h"

namespace bw {
namespace {

class AssetRoot : public ::testing::Test {
protected:
    AssetRoot() {
        if (const char* env = std::getenv("BREAKWATER_ASSETS")) savedEnv_ = env;
        unsetenv("BREAKWATER_ASSETS");
        std::filesystem::current_path(std::filesystem::temp_directory_path());  // no assets/ here
    }
    ~AssetRoot() override {
        std::filesystem::current_path(savedCwd_);
        if (!savedEnv_.empty()) setenv("BREAKWATER_ASSETS", savedEnv_.c_str(), 1);
    }

private:
    std::filesystem::path savedCwd_ = std::filesystem::current_path();
    std::string savedEnv_;
};

TEST_F(AssetRoot, IsFoundAboveTheProgramPastFoldersWithoutOne) {
    // The test binary sits a few folders below the checkout, none of which holds assets/.
    const std::filesystem::path root = AssetStore::DefaultRoot();
    EXPECT_TRUE(root.is_absolute()) << root;
    EXPECT_TRUE(std::filesystem::is_directory(root / "scenes")) << root;
}

TEST_F(AssetRoot, TheEnvironmentWins) {
    setenv("BREAKWATER_ASSETS", "/somewhere/else", 1);
    EXPECT_EQ(AssetStore::DefaultRoot(), "/somewhere/else");
    unsetenv("BREAKWATER_ASSETS");
}

}  // namespace
}  // namespace bw
