/*
 * Checks how the folder for saved data is chosen and created. The choice is tested as a table,
 * with environment variables looked up in a map, so the real environment plays no part. Creation
 * is tested on disk in a temporary folder, once where it succeeds and once where a file stands in
 * the way.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"

namespace bw::test {
namespace {

struct FolderCase {
    const char* name;
    const char* overrideFolder;
    std::map<std::string, std::string> environment;
    std::optional<std::filesystem::path> expected;
};

// The lambda keeps its own copy of the map, so it stays valid after a temporary such as
// `LookupIn({})` is gone. A variable that is not in the map reads as an empty string.
DataFolder::EnvironmentLookup LookupIn(const std::map<std::string, std::string>& environment) {
    return [environment](const char* name) {
        auto found = environment.find(name);
        return found == environment.end() ? std::string() : found->second;
    };
}

class DataFolderResolve : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderResolve, PicksTheFirstFolderGiven) {
    const FolderCase& c = GetParam();
    EXPECT_EQ(DataFolder::Resolve(c.overrideFolder, LookupIn(c.environment)), c.expected);
}

// An override is used as it stands, while the other choices get a `breakwater` folder added. The
// relative "xdg" is passed over and the search moves on to HOME; with nothing set there is no
// folder at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderResolve,
    ::testing::Values(
        FolderCase{
            "OverrideWins", "/games/bw", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/games/bw"},
        FolderCase{"XdgDataHome", "", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/breakwater"},
        FolderCase{"RelativeXdgIsIgnored",
                   "",
                   {{"XDG_DATA_HOME", "xdg"}, {"HOME", "/home/p"}},
                   "/home/p/.local/share/breakwater"},
        FolderCase{"Home", "", {{"HOME", "/home/p"}}, "/home/p/.local/share/breakwater"},
        FolderCase{"Nothing", "", {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolderPrepare, CreatesTheFolder) {
    TempFolder folder;
    const std::map<std::string, std::string> environment = {{"XDG_DATA_HOME", folder.Path().string()}};
    std::optional<std::filesystem::path> prepared = DataFolder::Prepare("", LookupIn(environment));
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_EQ(prepared, folder.Path() / "breakwater");
    EXPECT_TRUE(std::filesystem::is_directory(*prepared));
}

TEST(DataFolderPrepare, LogsAndGivesNothingWhenTheFolderCannotBeMade) {
    TempFolder folder;
    // The wanted folder lies beneath this regular file, so creating it must fail.
    std::ofstream(folder.Path() / "taken") << "a file where the folder should go";
    LogCapture log;
    // The override names the folder, so the empty environment does not matter, and failure comes
    // back as an empty optional instead of an exception.
    EXPECT_EQ(DataFolder::Prepare(folder.Path() / "taken" / "bw", LookupIn({})), std::nullopt);
    EXPECT_TRUE(log.Contains("cannot create the data folder " + (folder.Path() / "taken" / "bw").string()));
}

}  // namespace
}  // namespace bw::test
