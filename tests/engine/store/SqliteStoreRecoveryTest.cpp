// Files that are not a readable store are moved aside, never deleted, and a fresh store takes their place.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreDatabase.h"

namespace bw::test {
namespace {

std::filesystem::path Aside(const std::filesystem::path& file, int n, const char* companion = "") {
    return file.string() + ".corrupt-" + std::to_string(n) + companion;
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Fills 5000 bytes by a fixed formula, so each run gets the same file. It starts with 13, then
// (7919 + 13) % 251 = 151, which is not the text an SQLite file begins with.
void WriteGarbage(const std::filesystem::path& file) {
    std::string bytes(5000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 7919 + 13) % 251);
    std::ofstream(file, std::ios::binary) << bytes;
}

// A database made outside the store, with the tables and version given.
void WriteDatabase(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper, not the test that called it; the test then goes on
    // with whatever file is there.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // One call runs all the statements in the text, so callers can join a table and its version
    // with semicolons.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A real store with enough rows to span many pages, cut short as by a failed copy.
void WriteTruncatedStore(const std::filesystem::path& file, std::uintmax_t keptBytes) {
    {
        // The inner scope closes the store before the file is cut. While it is open, rows may
        // still sit in the write-ahead log, and the cut would not go through them.
        std::unique_ptr<KeyValueStore> store = SqliteStore::Open(file);
        for (int i = 0; i < 300; ++i) store->SetString("lap" + std::to_string(i), std::string(100, 'x'));
    }
    std::filesystem::resize_file(file, keptBytes);
}

// Built from the store's own table definition, so the cases that use it differ from a valid save
// only in what they add. Being a std::string, it can be joined to literals with +.
const std::string kOwnTable = kStoreTableSql;

// The 300 values of 100 characters take at least 30000 bytes, so keeping 20000 leaves a valid
// header and first pages but loses later ones.
void WriteStoreCutPartWay(const std::filesystem::path& file) {
    WriteTruncatedStore(file, 20000);
}
// An SQLite header is 100 bytes long; 50 keep the identifying text at its start but lose the rest,
// so this counts as malformed and not as "not a database".
void WriteStoreCutInsideTheHeader(const std::filesystem::path& file) {
    WriteTruncatedStore(file, 50);
}
void WriteForeignTables(const std::filesystem::path& file) {
    WriteDatabase(file, "CREATE TABLE scores(player TEXT, points INTEGER)");
}
// The entries table and version 1 are both right here, which leaves the extra table as the only
// ground for refusing the file.
void WriteForeignTableBesideOurs(const std::filesystem::path& file) {
    WriteDatabase(file, kOwnTable + "; CREATE TABLE extra(x); PRAGMA user_version = 1");
}
// The table name and the version match, so only a check of the columns themselves can tell this
// file from a real save.
void WriteEntriesOfAnotherLayout(const std::filesystem::path& file) {
    WriteDatabase(file, "CREATE TABLE entries(key TEXT, value TEXT); PRAGMA user_version = 1");
}
// The table is right and just the version is ahead, so the store must refuse by number even when
// the layout looks familiar.
void WriteNewerSchemaVersion(const std::filesystem::path& file) {
    WriteDatabase(file, kOwnTable + "; PRAGMA user_version = 7");
}

struct UnreadableCase {
    const char* name;
    void (*write)(const std::filesystem::path& file);
    const char* reason;  // part of the logged reason
};

class SqliteStoreUnreadableFile : public ::testing::TestWithParam<UnreadableCase> {};

// Follows one bad file all the way: it is moved under the first free name with its bytes
// unchanged, one error line says why and where to, and the fresh store in its place keeps values.
TEST_P(SqliteStoreUnreadableFile, IsMovedAsideWithALogLineAndAFreshStoreStarts) {
    TempFolder folder;
    const std::filesystem::path file = folder.StoreFile();
    GetParam().write(file);
    // Taken before the open, which moves the file away and puts a new one under the same name.
    const std::string original = ReadBytes(file);

    LogCapture log;
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(file);
    ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    const LogLine& line = log.Lines()[0];
    EXPECT_EQ(line.severity, LogSeverity::Error);
    EXPECT_NE(line.text.find(file.string() + " is not a readable store"), std::string::npos) << line.text;
    EXPECT_NE(line.text.find(GetParam().reason), std::string::npos) << line.text;
    EXPECT_NE(line.text.find("moved it to " + Aside(file, 1).string()), std::string::npos) << line.text;
    EXPECT_EQ(ReadBytes(Aside(file, 1)), original);

    // "lap0" was a key in the two cut stores, so its absence shows that the new store starts empty
    // and does not take over rows from the damaged file.
    EXPECT_FALSE(store->HasKey("lap0"));
    store->SetInt("coins", 10);
    // The store has to be closed before the next open, because a file still in use would be
    // answered with a memory store that lacks the coins.
    store.reset();
    log.Clear();
    EXPECT_EQ(SqliteStore::Open(file)->GetInt("coins"), 10);
    // The first line is read only if the check fails, that is, when there is at least one, so
    // indexing the list here is in range.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
}

// Each reason is a fragment of the log line. For the extra table the message lists all the tables
// found, "entries, extra", not just the unknown one.
INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreUnreadableFile,
    ::testing::Values(
        UnreadableCase{"Garbage", WriteGarbage, "not a database"},
        UnreadableCase{"CutPartWay", WriteStoreCutPartWay, "malformed"},
        UnreadableCase{"CutInsideTheHeader", WriteStoreCutInsideTheHeader, "malformed"},
        UnreadableCase{"ForeignTables", WriteForeignTables, "other tables than this game's: scores"},
        UnreadableCase{"ForeignTableBesideOurs", WriteForeignTableBesideOurs,
                       "other tables than this game's: entries, extra"},
        UnreadableCase{"EntriesOfAnotherLayout", WriteEntriesOfAnotherLayout,
                       "entries table has another layout"},
        UnreadableCase{"NewerSchemaVersion", WriteNewerSchemaVersion, "schema version 7, this game reads 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two different bad files appear under the same name in turn; the second must get number 2 and
// leave number 1 as it was.
TEST(SqliteStoreRecovery, EachUnreadableFileGetsTheNextFreeName) {
    TempFolder folder;
    const std::filesystem::path file = folder.StoreFile();
    WriteGarbage(file);
    SqliteStore::Open(file);
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary) << std::string(300, 'z');
    const std::string second = ReadBytes(file);
    // Read before the second open, so the comparison below would notice if that open wrote over
    // the first file.
    const std::string first = ReadBytes(Aside(file, 1));

    LogCapture log;
    SqliteStore::Open(file);
    EXPECT_TRUE(log.Contains("moved it to " + Aside(file, 2).string()));
    EXPECT_EQ(ReadBytes(Aside(file, 1)), first);
    EXPECT_EQ(ReadBytes(Aside(file, 2)), second);
}

TEST(SqliteStoreRecovery, TakesTheWriteAheadLogAlongSoTheMovedFileKeepsItsContent) {
    TempFolder folder;
    const std::filesystem::path file = folder.StoreFile();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1,
                      nullptr);  // leave the log behind, as a crash does
    // In WAL mode the new row goes to the log first. With the checkpoint on close turned off it
    // stays there, so the database file alone would not give back the 900.
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode = WAL; CREATE TABLE scores(points INTEGER); "
                           "INSERT INTO scores VALUES(900)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal"));

    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(file);
    ASSERT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    ASSERT_TRUE(std::filesystem::exists(Aside(file, 1, "-wal")));

    // Opening the moved database makes SQLite read the moved log with it; the query finds the row
    // only if the two still belong together by name.
    ASSERT_EQ(sqlite3_open(Aside(file, 1).c_str(), &db), SQLITE_OK);
    int points = 0;
    // The callback stores the number and then returns 0 through the comma operator; any other
    // result would make sqlite3_exec stop with an error. If no row arrives, points stays 0 and the
    // check below fails.
    sqlite3_exec(
        db, "SELECT points FROM scores",
        [](void* out, int, char** values, char**) {
            return *static_cast<int*>(out) = std::atoi(values[0]), 0;
        },
        &points, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(points, 900);
}

}  // namespace
}  // namespace bw::test
