#include "engine/store/StoreDatabase.h"

#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/SqliteStatement.h"

namespace bw {
namespace {

bool MeansUnreadable(int resultCode) {
    int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

StoreDatabase Failure(sqlite3* db, int resultCode, std::string_view step) {
    StoreDatabase result;
    result.outcome = MeansUnreadable(resultCode) ? StoreDatabase::Outcome::Unreadable
                                                 : StoreDatabase::Outcome::Unavailable;
    if ((resultCode & 0xff) == SQLITE_BUSY) {
        result.reason = StoreDatabase::kInUse;
    } else {
        result.reason = std::string(step) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(resultCode));
    }
    return result;
}

StoreDatabase Ready() {
    StoreDatabase ready;
    ready.outcome = StoreDatabase::Outcome::Ready;
    return ready;
}

StoreDatabase Unreadable(std::string reason) {
    StoreDatabase result;
    result.outcome = StoreDatabase::Outcome::Unreadable;
    result.reason = std::move(reason);
    return result;
}

// Runs a statement of fixed text and gathers the first column of each row.
int Query(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    SqliteStatement statement;
    std::string error;
    if (!statement.Prepare(db, sql, error)) return sqlite3_errcode(db);
    int resultCode;
    while ((resultCode = statement.Step()) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement.Handle(), 0);
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    return resultCode == SQLITE_DONE ? SQLITE_OK : resultCode;
}

// A path as a file: URI, with the characters that URIs give a meaning escaped.
std::string EscapedForUri(const std::filesystem::path& file) {
    std::string escaped;
    for (const char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            escaped += '%';
            escaped += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            escaped += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            escaped += c;
        }
    }
    return escaped;
}

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined.empty() ? "none" : joined;
}

// Inside the open transaction: the file is intact and holds our table and version, or is empty and gets them
// (when `create`; read-only, an empty file stands for an empty store).
StoreDatabase CheckOrCreateSchema(sqlite3* db, bool create) {
    std::vector<std::string> check, names, tableSql, version;
    if (int rc = Query(db, "PRAGMA quick_check", check); rc != SQLITE_OK) return Failure(db, rc, "checking");
    if (check.empty() || check.front() != "ok") return Unreadable("damaged: " + Joined(check));
    if (int rc = Query(db, "SELECT name FROM sqlite_schema", names); rc != SQLITE_OK) {
        return Failure(db, rc, "reading the schema");
    }
    if (int rc =
            Query(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'entries'", tableSql);
        rc != SQLITE_OK) {
        return Failure(db, rc, "reading the schema");
    }
    if (int rc = Query(db, "PRAGMA user_version", version); rc != SQLITE_OK) {
        return Failure(db, rc, "reading the schema version");
    }
    const std::string& versionText = version.empty() ? "0" : version.front();
    const std::string expectedVersion = std::to_string(kStoreSchemaVersion);

    if (names.empty() && versionText == "0") {
        if (!create) return Ready();
        const std::string create = std::string(kStoreTableSql) + "; PRAGMA user_version = " + expectedVersion;
        if (int rc = Exec(db, create.c_str()); rc != SQLITE_OK) return Failure(db, rc, "creating the schema");
    } else if (names.size() != 1 || tableSql.size() != 1) {
        return Unreadable("holds other tables than this game's: " + Joined(names));
    } else if (tableSql.front() != kStoreTableSql) {
        return Unreadable("its entries table has another layout: " + tableSql.front());
    } else if (versionText != expectedVersion) {
        return Unreadable("schema version " + versionText + ", this game reads " + expectedVersion);
    }
    return Ready();
}

}  // namespace

StoreDatabase StoreDatabase::Open(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(
        file.c_str(), &raw,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE, nullptr);
    SqliteConnection db(raw);
    if (rc != SQLITE_OK) return Failure(db.get(), rc, "opening");

    // Until the file proved to be ours, closing must not fold its write-ahead log into it.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The lock is held for the whole session, so a second copy of the game cannot write over this one's
    // progress. It is taken before anything is read; nothing is written before the checks pass.
    if (rc = Exec(db.get(), "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE"); rc != SQLITE_OK) {
        return Failure(db.get(), rc, "opening");
    }
    StoreDatabase checked = CheckOrCreateSchema(db.get(), true);
    if (checked.outcome != Outcome::Ready) return checked;
    if (rc = Exec(db.get(), "COMMIT"); rc != SQLITE_OK) return Failure(db.get(), rc, "creating the schema");

    // WAL + FULL: every commit is on the disk before it returns and survives a power cut, in well under 1 ms.
    std::vector<std::string> mode;
    if (rc = Query(db.get(), "PRAGMA journal_mode = WAL", mode); rc != SQLITE_OK) {
        return Failure(db.get(), rc, "setting the journal");
    }
    if (mode.empty() || mode.front() != "wal") {
        Log::Warning("store: " + file.string() + " runs without a write-ahead log; saving is slower");
    }
    if (rc = Exec(db.get(), "PRAGMA synchronous = FULL"); rc != SQLITE_OK) {
        return Failure(db.get(), rc, "setting the sync mode");
    }

    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    checked.db = std::move(db);
    return checked;
}

StoreDatabase StoreDatabase::OpenReadOnly(const std::filesystem::path& file) {
    std::error_code ignored;
    // Reading a database in WAL mode needs its shared-memory file. In a folder where that cannot be
    // made, a save without a pending log is read as unchanging; one with a pending log needs the log.
    const bool pendingLog = std::filesystem::exists(file.native() + "-wal", ignored);
    StoreDatabase result;
    for (const bool immutable : {false, true}) {
        if (immutable && pendingLog) break;
        const std::string uri = "file:" + EscapedForUri(file) + (immutable ? "?immutable=1" : "");
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(
            uri.c_str(), &raw,
            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE, nullptr);
        SqliteConnection db(raw);
        if (rc == SQLITE_OK) rc = Exec(db.get(), "BEGIN");
        if (rc != SQLITE_OK) {
            result = Failure(db.get(), rc, "opening read-only");
            continue;
        }
        result = CheckOrCreateSchema(db.get(), false);
        if (result.outcome == Outcome::Ready) {
            result.db = std::move(db);
            return result;
        }
        if (result.outcome == Outcome::Unreadable) return result;
    }
    return result;
}

}  // namespace bw
