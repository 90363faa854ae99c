// Where the game finds its assets: the environment, the data folder beside an installed program,
// the configured install prefix, the checkout; never a guess from the working folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/AssetRoot.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/CheckoutAssets.h"

namespace bw {
namespace {

class AssetRootTest : public ::testing::Test {
protected:
    AssetRootTest() {
        // Copied into a string before unsetenv, as the pointer from getenv may not outlive the
        // change.
        if (const char* env = std::getenv("BREAKWATER_ASSETS")) savedEnv_ = env;
        unsetenv("BREAKWATER_ASSETS");
        // Relative paths now lead into the temporary folder, so a search that wrongly used the
        // working folder would find the stray scene written next.
        std::filesystem::current_path(folder.Root());  // a working folder with an assets/ of its own
        folder.Write("assets/scenes/stray.json", "{}");
    }
    ~AssetRootTest() override {
        // Runs before the members are destroyed, so the process has left the temporary folder by
        // the time it is removed.
        std::filesystem::current_path(savedCwd_);
        if (!savedEnv_.empty()) setenv("BREAKWATER_ASSETS", savedEnv_.c_str(), 1);
    }

    test::AssetFolder folder;

private:
    // Initialised before the constructor's body runs, so it holds the folder from before the
    // change made there.
    std::filesystem::path savedCwd_ = std::filesystem::current_path();
    std::string savedEnv_;
};

TEST_F(AssetRootTest, ABuildTreeProgramFindsItsCheckoutFromAnyWorkingFolder) {
    const std::optional<std::filesystem::path> root = AssetRoot::Find();
    ASSERT_TRUE(root);
    EXPECT_EQ(*root, test::CheckoutAssets()) << "not the working folder's assets/";
    EXPECT_EQ(AssetRoot::Default(), test::CheckoutAssets());
}

TEST_F(AssetRootTest, AnInstalledProgramFindsTheDataFolderBesideItWhereverThePrefixIs) {
    // The program file itself is not created: the data folder is worked out from its path, from
    // prefix/bin to prefix/share.
    folder.Write("prefix/share/breakwater/scenes/splash.json", "{}");
    const std::filesystem::path program = folder.Root() / "prefix/bin/breakwater";
    EXPECT_EQ(AssetRoot::Find(program), folder.Root() / "prefix/share/breakwater");
}

TEST_F(AssetRootTest, AFolderWithoutScenesIsPassedOver) {
    // The folder exists but has no scenes/ in it, so the search must go on to the checkout.
    folder.Write("prefix/share/breakwater/README", "no scenes here");
    EXPECT_EQ(AssetRoot::Find(folder.Root() / "prefix/bin/breakwater"), test::CheckoutAssets());
}

TEST_F(AssetRootTest, TheEnvironmentIsTheOnlyPlaceWhenSet) {
    setenv("BREAKWATER_ASSETS", "/somewhere/else", 1);
    EXPECT_EQ(AssetRoot::Default(), "/somewhere/else");
    std::vector<std::filesystem::path> tried;
    EXPECT_FALSE(AssetRoot::Find(&tried)) << "a folder without scenes/ is not taken";
    EXPECT_EQ(tried, std::vector<std::filesystem::path>{"/somewhere/else"});
    EXPECT_EQ(AssetRoot::NotFoundMessage(tried),
              "no assets folder with scenes/ found; looked in: /somewhere/else (set BREAKWATER_ASSETS to the "
              "game's assets folder)");
    // The fixture puts back a value that was set before the test but does not clear one, so this
    // has to be undone here.
    unsetenv("BREAKWATER_ASSETS");
}

TEST_F(AssetRootTest, AnInstalledProgramLooksBesideItselfThenInThePrefixThenTheCheckout) {
    const std::vector<std::filesystem::path> places = AssetRoot::Candidates("/opt/games/bin/breakwater");
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0], "/opt/games/share/breakwater");
    // The prefix depends on how the build was configured, so just the last part of the path is
    // compared.
    EXPECT_EQ(places[1].filename(), "breakwater");
    EXPECT_EQ(places[2], test::CheckoutAssets());
}

TEST_F(AssetRootTest, AProgramInItsBuildFolderSkipsThePrefixSoAnOldInstallCannotShadowTheCheckout) {
    const std::vector<std::filesystem::path> places = AssetRoot::Candidates(AssetRoot::ThisProgram());
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places.back(), test::CheckoutAssets());
}

}  // namespace
}  // namespace bw
