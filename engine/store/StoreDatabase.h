#pragma once
// Opening the store's database file: locking, durability settings and the schema check.
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

namespace bw {

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SqliteConnection = std::unique_ptr<sqlite3, SqliteCloser>;

/// The one table: each key's value keeps the SQLite type it was written with (INTEGER, REAL or TEXT).
inline constexpr const char* kStoreTableSql =
    "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID";
/// PRAGMA user_version of a store with the table above.
inline constexpr int kStoreSchemaVersion = 1;

struct StoreDatabase {
    enum class Outcome {
        Ready,        // connection set, schema in place
        Unreadable,   // the file holds something other than a store: move it aside and start afresh
        Unavailable,  // no database can be kept here now (no access, in use): leave the file as it is
    };
    Outcome outcome = Outcome::Unavailable;
    SqliteConnection db;
    std::string reason;  // why it is not Ready, for the log
    static constexpr const char* kInUse = "in use by another program";

    /// Opens `file` (created when absent) locked for this process alone, in WAL mode with synchronous=FULL,
    /// after checking that it is a store of this schema version; an empty database gets the schema.
    static StoreDatabase Open(const std::filesystem::path& file);
    /// Opens an existing `file` for reading only, with the same checks and without writing anything: for
    /// a save that cannot be written (a read-only file, or a folder where its log files cannot be made).
    static StoreDatabase OpenReadOnly(const std::filesystem::path& file);
};

}  // namespace bw
