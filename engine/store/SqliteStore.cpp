#include "engine/store/SqliteStore.h"

#include <unistd.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/MoveAside.h"

namespace bw {
namespace {

StoreDatabase OpenMovingAsideUnreadable(const std::filesystem::path& file) {
    StoreDatabase opened = StoreDatabase::Open(file);
    if (opened.outcome != StoreDatabase::Outcome::Unreadable) return opened;

    std::string moveError;
    std::optional<std::filesystem::path> aside = MoveAside(file, moveError);
    if (!aside) {
        opened.outcome = StoreDatabase::Outcome::Unavailable;
        opened.reason += "; could not move it aside: " + moveError;
        return opened;
    }
    Log::Error("store: " + file.string() + " is not a readable store (" + opened.reason + "); moved it to " +
               aside->string() + " and started a fresh store");
    return StoreDatabase::Open(file);
}

// Values the game never writes (blobs, integers wider than int) read as absent, with a warning: the key's
// default takes their place and the next save of the key replaces them.
std::optional<StoreValue> ColumnValue(sqlite3_stmt* statement, int column, std::string_view key) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 value = sqlite3_column_int64(statement, column);
            if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
                return StoreValue{int(value)};
            }
            Log::Warning("store: '" + std::string(key) + "' holds " + std::to_string(value) +
                         ", outside the whole numbers the game keeps; read as absent");
            return {};
        }
        case SQLITE_FLOAT:
            return StoreValue{float(sqlite3_column_double(statement, column))};
        case SQLITE_TEXT: {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return StoreValue{std::string(text, std::size_t(sqlite3_column_bytes(statement, column)))};
        }
        default:
            Log::Warning("store: '" + std::string(key) +
                         "' holds binary data the game never writes; read as absent");
            return {};
    }
}

// Every entry of a store opened read-only, so the game can play on with them in memory.
bool ReadAllEntries(sqlite3* db, MemoryStore::Values& values, std::string& error) {
    SqliteStatement all;
    if (!all.Prepare(db, "SELECT key, value FROM entries", error)) return false;
    int resultCode;
    while ((resultCode = all.Step()) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(all.Handle(), 0));
        std::string name(key, std::size_t(sqlite3_column_bytes(all.Handle(), 0)));
        if (std::optional<StoreValue> value = ColumnValue(all.Handle(), 1, name))
            values.emplace(name, *value);
    }
    if (resultCode == SQLITE_DONE) return true;
    error = sqlite3_errmsg(db);
    return false;
}

// Why a save that SQLite could not open for writing cannot be written, in the player's words where the
// permissions tell (an unwritable file or folder), else in SQLite's.
std::string WhyNotWritable(const std::filesystem::path& file, const std::string& sqliteReason) {
    if (::access(file.c_str(), W_OK) != 0) return "the file is read-only";
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (::access(folder.c_str(), W_OK) != 0) return "its folder " + folder.string() + " is read-only";
    return sqliteReason;
}

// Copies `file` and its write-ahead log into a fresh private folder; the copy's path, or nothing.
std::optional<std::filesystem::path> CopyWithLog(const std::filesystem::path& file, std::string& error) {
    std::string pattern = (std::filesystem::temp_directory_path() / "breakwater-save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error += "; no private folder to read a copy in";
        return std::nullopt;
    }
    const std::filesystem::path copy = std::filesystem::path(pattern) / file.filename();
    std::error_code failed;
    std::filesystem::copy_file(file, copy, failed);
    const std::filesystem::path log = file.native() + "-wal";
    if (!failed && std::filesystem::exists(log, failed))
        std::filesystem::copy_file(log, copy.native() + "-wal", failed);
    if (!failed) return copy;
    error += "; copying it to read: " + failed.message();
    std::filesystem::remove_all(pattern, failed);
    return std::nullopt;
}

// Reads every entry of `file` without writing to it or beside it.
bool ReadWithoutWriting(const std::filesystem::path& file, MemoryStore::Values& values, std::string& error) {
    StoreDatabase opened = StoreDatabase::OpenReadOnly(file);
    if (opened.outcome == StoreDatabase::Outcome::Ready)
        return ReadAllEntries(opened.db.get(), values, error);
    error = opened.reason;
    return false;
}

// When the save cannot be written but can be read, the game plays with its values and says so.
std::unique_ptr<KeyValueStore> ReadOnlyCopy(const std::filesystem::path& file,
                                            const std::string& whyNotWritable) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return nullptr;
    MemoryStore::Values values;
    std::string error;
    bool read = ReadWithoutWriting(file, values, error);
    if (!read) {
        // A log left by a killed session, in a folder where SQLite cannot make the files it reads the log
        // with: the save and its log are read from a private copy instead.
        if (const std::optional<std::filesystem::path> copy = CopyWithLog(file, error)) {
            values.clear();
            read = ReadWithoutWriting(*copy, values, error);
            std::filesystem::remove_all(copy->parent_path(), ignored);
        }
    }
    if (!read) {
        Log::Error("store: cannot read " + file.string() + " either (" + error + ")");
        return nullptr;
    }
    Log::Error("store: " + file.string() + " cannot be written (" + whyNotWritable +
               "); playing with the progress saved in it, read-only: changes last until the game closes");
    return std::make_unique<MemoryStore>(
        std::move(values), "the save file " + file.string() + " cannot be written (" + whyNotWritable + ")");
}

// SQLite takes an empty file for an empty database; the player is told it held nothing.
void WarnIfEmpty(const std::filesystem::path& file) {
    std::error_code missing;
    if (std::filesystem::is_regular_file(file, missing) && std::filesystem::file_size(file, missing) == 0 &&
        !missing) {
        Log::Warning("store: " + file.string() +
                     " is empty (0 bytes, no saved values); starting a fresh store in it");
    }
}

}  // namespace

std::unique_ptr<KeyValueStore> SqliteStore::Open(const std::filesystem::path& file) {
    std::error_code folderError;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), folderError);

    StoreDatabase opened;
    if (folderError) {
        opened.reason = "cannot create its folder: " + folderError.message();
    } else {
        WarnIfEmpty(file);
        opened = OpenMovingAsideUnreadable(file);
    }
    if (opened.outcome == StoreDatabase::Outcome::Ready) {
        std::unique_ptr<SqliteStore> store(new SqliteStore(file, std::move(opened.db)));
        if (store->PrepareStatements(opened.reason)) return store;
    }
    // Another copy of the game holding the file is writing it: its values are not ours to show.
    if (opened.reason != StoreDatabase::kInUse) {
        if (auto readOnly = ReadOnlyCopy(file, WhyNotWritable(file, opened.reason))) return readOnly;
    }
    Log::Error("store: cannot keep values in " + file.string() + " (" + opened.reason +
               "); values are kept in memory and won't be kept after the game closes");
    return std::make_unique<MemoryStore>(
        MemoryStore::Values{}, "the save file " + file.string() + " cannot be used (" + opened.reason + ")");
}

bool SqliteStore::PrepareStatements(std::string& error) {
    return select_.Prepare(db_.get(), "SELECT value FROM entries WHERE key = ?1", error) &&
           upsert_.Prepare(db_.get(),
                           "INSERT INTO entries(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           error) &&
           delete_.Prepare(db_.get(), "DELETE FROM entries WHERE key = ?1", error) &&
           deleteAll_.Prepare(db_.get(), "DELETE FROM entries", error) &&
           begin_.Prepare(db_.get(), "BEGIN IMMEDIATE", error) &&
           commit_.Prepare(db_.get(), "COMMIT", error) && rollback_.Prepare(db_.get(), "ROLLBACK", error);
}

std::optional<StoreValue> SqliteStore::Read(std::string_view key) const {
    StatementUse use(select_);
    use->Bind(1, key);
    int resultCode = use->Step();
    if (resultCode == SQLITE_ROW) return ColumnValue(use->Handle(), 0, key);
    if (resultCode != SQLITE_DONE) LogFailure("read '" + std::string(key) + "'");
    return std::nullopt;
}

void SqliteStore::Write(std::string_view key, const StoreValue& value) {
    StatementUse use(upsert_);
    use->Bind(1, key);
    std::visit(
        [&](const auto& typed) {
            using T = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<T, int>) use->Bind(2, std::int64_t{typed});
            if constexpr (std::is_same_v<T, float>) use->Bind(2, double{typed});
            if constexpr (std::is_same_v<T, std::string>) use->Bind(2, std::string_view(typed));
        },
        value);
    if (use->Step() != SQLITE_DONE) LogFailure("save '" + std::string(key) + "'");
}

void SqliteStore::Erase(std::string_view key) {
    StatementUse use(delete_);
    use->Bind(1, key);
    if (use->Step() != SQLITE_DONE) LogFailure("delete '" + std::string(key) + "'");
}

void SqliteStore::EraseAll() {
    StatementUse use(deleteAll_);
    if (use->Step() != SQLITE_DONE) LogFailure("delete all keys");
}

// Should the group fail to start, each write still commits on its own, as outside a group.
void SqliteStore::BeginWrites() {
    Run(begin_, "start a group of writes");
}

// A group that cannot commit is rolled back whole, so the file never holds half of it.
void SqliteStore::CommitWrites() {
    if (sqlite3_get_autocommit(db_.get())) return;  // the group never started
    if (!Run(commit_, "save a group of writes")) Run(rollback_, "roll back a group of writes");
}

bool SqliteStore::Run(SqliteStatement& statement, std::string_view action) {
    StatementUse use(statement);
    if (use->Step() == SQLITE_DONE) return true;
    LogFailure(action);
    return false;
}

void SqliteStore::LogFailure(std::string_view action) const {
    Log::Error("store: could not " + std::string(action) + " in " + file_.string() + ": " +
               sqlite3_errmsg(db_.get()));
}

}  // namespace bw
