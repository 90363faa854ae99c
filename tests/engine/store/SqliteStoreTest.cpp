// The database backend: what it keeps across sessions and how it copes when it cannot keep anything.
#include <gtest/gtest.h>

#include <fstream>

#include "StoreValueCases.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"

namespace bw::test {
namespace {

// Open also returns a store when it falls back to memory, so a non-null pointer proves nothing;
// the cast gives null for any other kind of store.
bool IsDatabase(const std::unique_ptr<KeyValueStore>& store) {
    return dynamic_cast<SqliteStore*>(store.get());
}

// The inner scope ends the first session, so the second one reads from the file and not from a
// store that is still open. The deleted key shows that removals are kept as well as writes.
TEST(SqliteStore, KeepsEveryValueAcrossReopen) {
    TempFolder folder;
    {
        std::unique_ptr<KeyValueStore> store = SqliteStore::Open(folder.StoreFile());
        ASSERT_TRUE(IsDatabase(store));
        for (const ValueCase& c : ValueCases()) SetValue(*store, c.name, c.value);
        store->SetInt("deletedLater", 1);
        store->DeleteKey("deletedLater");
    }
    std::unique_ptr<KeyValueStore> reopened = SqliteStore::Open(folder.StoreFile());
    ASSERT_TRUE(IsDatabase(reopened));
    for (const ValueCase& c : ValueCases()) {
        SCOPED_TRACE(c.name);
        ExpectStored(*reopened, c.name, c.value);
    }
    EXPECT_FALSE(reopened->HasKey("deletedLater"));
}

TEST(SqliteStore, CreatesMissingFolders) {
    TempFolder folder;
    // Neither "data" nor "breakwater" exists yet, so more than one level of folders has to be
    // created.
    const std::filesystem::path file = folder.Path() / "data" / "breakwater" / "save.db";
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(file);
    ASSERT_TRUE(IsDatabase(store));
    store->SetInt("coins", 10);
    EXPECT_TRUE(std::filesystem::exists(file));
}

// The second store must neither share the file nor treat it as damaged. Its 99 stays in memory,
// while the first store goes on writing 20, the value the file holds at the end.
TEST(SqliteStore, SecondOpenWhileInUseRunsInMemoryAndLeavesTheFileAlone) {
    TempFolder folder;
    std::unique_ptr<KeyValueStore> first = SqliteStore::Open(folder.StoreFile());
    ASSERT_TRUE(IsDatabase(first));
    first->SetInt("coins", 10);

    LogCapture log;
    std::unique_ptr<KeyValueStore> second = SqliteStore::Open(folder.StoreFile());
    EXPECT_FALSE(IsDatabase(second));
    EXPECT_TRUE(log.Contains("in use by another program"));
    EXPECT_FALSE(log.Contains("moved it to"));
    second->SetInt("coins", 99);

    first->SetInt("coins", 20);
    // Releases the file; with the first store still open, the last line would get another memory
    // store and not see the 20.
    first.reset();
    EXPECT_EQ(SqliteStore::Open(folder.StoreFile())->GetInt("coins"), 20);
}

// Each row's function blocks the path in its own way before the store is opened.
struct UnusablePlace {
    const char* name;
    void (*prepare)(const std::filesystem::path& file);
};

class SqliteStoreUnusablePlace : public ::testing::TestWithParam<UnusablePlace> {};

TEST_P(SqliteStoreUnusablePlace, FallsBackToMemoryAndSaysValuesWontBeKept) {
    TempFolder folder;
    // The "blocked" folder does not exist yet; the prepare function decides what is put there.
    const std::filesystem::path file = folder.Path() / "blocked" / "save.db";
    GetParam().prepare(file);

    LogCapture log;
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(file);
    ASSERT_NE(dynamic_cast<MemoryStore*>(store.get()), nullptr);
    // Exactly one line is allowed, so the fallback must not add a second message for the same
    // failure.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].severity, LogSeverity::Error);
    EXPECT_NE(log.Lines()[0].text.find(file.string()), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find("won't be kept"), std::string::npos) << log.Lines()[0].text;

    store->SetInt("coins", 10);
    EXPECT_EQ(store->GetInt("coins"), 10);
}

// The parent path becomes a regular file, so the store can neither create the folder nor open
// anything below it.
void PutAFileWhereTheFolderGoes(const std::filesystem::path& file) {
    std::ofstream(file.parent_path()) << "not a folder";
}

// Creates the save's whole path as folders, so the parent is fine but the name of the database
// itself is taken by a folder.
void PutAFolderWhereTheFileGoes(const std::filesystem::path& file) {
    std::filesystem::create_directories(file);
}

INSTANTIATE_TEST_SUITE_P(Places, SqliteStoreUnusablePlace,
                         ::testing::Values(UnusablePlace{"FolderIsAFile", PutAFileWhereTheFolderGoes},
                                           UnusablePlace{"FileIsAFolder", PutAFolderWhereTheFileGoes}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw::test
