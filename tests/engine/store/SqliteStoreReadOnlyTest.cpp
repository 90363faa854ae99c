// A save that can be read but not written is played with read-only; damaged or foreign values are logged.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "TempFolder.h"
#include "Unprivileged.h"
#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"

namespace bw::test {
namespace {

namespace fs = std::filesystem;

// Each row pairs one withdrawn permission, on the file or on its folder, with a save that was
// either closed normally or cut off with its log still beside it.
struct ReadOnlyCase {
    const char* name;
    bool fileReadOnly;    // else the folder is
    bool killedMidGame;   // the last session left its write-ahead log behind
    const char* because;  // what the player is told
};

class ReadOnlySave : public ::testing::TestWithParam<ReadOnlyCase> {};

// Writes a save holding level 5 and 900 coins; when `killed`, the coins sit in the write-ahead log only.
void WriteSave(const fs::path& file, bool killed) {
    // Builds the save through the store itself. In the killed case the files are copied while the
    // store is still open, because SQLite folds the write-ahead log into the database and deletes
    // it when the last connection closes.
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(file);
    store->SetInt("campunlocklvl", 5);
    if (!killed) {
        store->SetInt("mpCoins", 900);
        return;
    }
    store->SetInt("mpCoins", 900);
    // Copy the database and its log as they are now, as a kill would leave them.
    fs::copy_file(file, file.string() + ".killed");
    // The log has to be copied under the copied database's name plus "-wal", and both are renamed
    // together later, since SQLite finds a log by that name alone.
    fs::copy_file(file.string() + "-wal", file.string() + ".killed-wal");
    // Close before the renames: closing still works on the original files, and done afterwards it
    // could alter or delete the log just put in place.
    store.reset();
    fs::rename(file.string() + ".killed", file);
    fs::rename(file.string() + ".killed-wal", file.string() + "-wal");
    // The shared-memory index belongs to the session that was closed. SQLite rebuilds it from the
    // log, and removing a file that is not there is no error.
    fs::remove(file.string() + "-shm");
}

// The save is written while everything is still writable, and only then are the permissions
// withdrawn. The checks run under RunUnprivileged, and the last step looks at the file again with
// the folder opened up.
TEST_P(ReadOnlySave, PlaysWithTheStoredProgressAndSaysWhy) {
    TempFolder folder;
    OpenToEveryone(folder.Path());
    const fs::path data = folder.Path() / "data";
    fs::create_directory(data);
    const fs::path file = DataFolder::StoreFile(data);
    WriteSave(file, GetParam().killedMidGame);
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // A folder without write permission lets nobody create or remove files in it, which also rules
    // out new "-wal" and "-shm" files. The owner's execute bit serves a run in place, the others'
    // bit a run as "nobody".
    fs::permissions(data, GetParam().fileReadOnly
                              ? fs::perms::all
                              : readOnly | fs::perms::owner_exec | fs::perms::others_exec);
    // In the folder cases the owner keeps write permission on the file, so when the check runs in
    // place it is the folder that stands in the way.
    fs::permissions(file, GetParam().fileReadOnly ? readOnly : readOnly | fs::perms::owner_write);

    // Failures come back as text because the check may run in a forked child, where a failed
    // EXPECT would never reach the parent's results. The log is captured inside for the same
    // reason.
    const std::string failure = RunUnprivileged([&]() -> std::string {
        LogCapture log;
        std::unique_ptr<KeyValueStore> store = SqliteStore::Open(file);
        if (store->GetInt("campunlocklvl") != 5) return "the unlocked level was lost";
        if (store->GetInt("mpCoins") != 900) return "the coins were lost";
        if (store->WhyNotSaved().find(GetParam().because) == std::string::npos) {
            return "told '" + store->WhyNotSaved() + "'";
        }
        if (!log.Contains("playing with the progress saved in it, read-only")) return "not logged";
        // The change has to be readable in this session although it cannot reach the file; the
        // reopen at the end, which expects 900 and not 1000, covers the other half.
        store->SetInt("mpCoins", 1000);
        if (store->GetInt("mpCoins") != 1000) return "a change does not last the session";
        return {};
    });
    EXPECT_EQ(failure, "");
    // Without this the folder cases would still be locked when the save is reopened, and a run
    // without root could not remove the folder's contents at the end.
    fs::permissions(data, fs::perms::all);
    EXPECT_EQ(SqliteStore::Open(file)->GetInt("mpCoins"), 900) << "the file was left as it was";
}

// Only the first row expects the full sentence; the others look just for "read-only", so their
// wording may differ as long as that word is in it.
INSTANTIATE_TEST_SUITE_P(Table, ReadOnlySave,
                         ::testing::Values(ReadOnlyCase{"ReadOnlyFile", true, false, "the file is read-only"},
                                           ReadOnlyCase{"ReadOnlyFileAfterAKill", true, true, "read-only"},
                                           ReadOnlyCase{"UnwritableFolder", false, false, "read-only"},
                                           ReadOnlyCase{"UnwritableFolderAfterAKill", false, true,
                                                        "read-only"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty reason is how a store says that its values are being saved, so a writable save must
// give exactly that.
TEST(WritableSave, HasNothingToTell) {
    TempFolder folder;
    EXPECT_EQ(SqliteStore::Open(folder.StoreFile())->WhyNotSaved(), "");
}

TEST(EmptySaveFile, IsStartedAfreshWithAWord) {
    TempFolder folder;
    // The temporary stream creates a file of zero bytes and closes it at the end of the statement,
    // before the store opens it.
    std::ofstream{folder.StoreFile()};
    LogCapture log;
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(folder.StoreFile());
    EXPECT_TRUE(log.Contains("is empty (0 bytes, no saved values); starting a fresh store in it"));
    store->SetInt("mpCoins", 3);
    EXPECT_EQ(store->GetInt("mpCoins"), 3);
}

// The value is pasted into the SQL as a literal, so its spelling picks the type SQLite stores:
// quotes give text, a decimal point a real number, x'..' a blob.
struct ForeignValue {
    const char* name;
    const char* sqlValue;  // written into the save by another program
    const char* logged;
};

class ForeignValueInSave : public ::testing::TestWithParam<ForeignValue> {};

TEST_P(ForeignValueInSave, ReadsAsTheDefaultWithAWarningNamingTheKey) {
    TempFolder folder;
    // Opening once creates the entries table. The returned store is destroyed at the end of this
    // statement, so the file is free for the direct connection below.
    SqliteStore::Open(folder.StoreFile());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(folder.StoreFile().c_str(), &db), SQLITE_OK);
    // The INSERT names no columns, so it relies on entries having exactly two, the key first.
    const std::string sql = std::string("INSERT INTO entries VALUES('mpCoins', ") + GetParam().sqlValue + ")";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);

    LogCapture log;
    // The caller's default of 7 comes back, not 0 or a converted number: 3.7 is not cut to 3, and
    // 99999999999, far above the int maximum of 2147483647, is not wrapped.
    EXPECT_EQ(SqliteStore::Open(folder.StoreFile())->GetInt("mpCoins", 7), 7);
    EXPECT_TRUE(log.Contains("store: 'mpCoins' holds " + std::string(GetParam().logged)))
        << GetParam().logged;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ForeignValueInSave,
    ::testing::Values(ForeignValue{"Text", "'lots'", "a text, not a whole number; reading it as 7"},
                      ForeignValue{"Fraction", "3.7", "a number with a fraction, not a whole number"},
                      ForeignValue{"TooLarge", "99999999999", "99999999999, outside the whole numbers"},
                      ForeignValue{"Blob", "x'00ff'", "binary data the game never writes"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw::test
