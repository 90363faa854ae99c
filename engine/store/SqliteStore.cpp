#include "engine/store/SqliteStore.h"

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

// Values the game never writes (blobs, integers wider than int) read as absent.
std::optional<StoreValue> ColumnValue(sqlite3_stmt* statement) {
    switch (sqlite3_column_type(statement, 0)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 value = sqlite3_column_int64(statement, 0);
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return {};
            return StoreValue{int(value)};
        }
        case SQLITE_FLOAT:
            return StoreValue{float(sqlite3_column_double(statement, 0))};
        case SQLITE_TEXT: {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            return StoreValue{std::string(text, std::size_t(sqlite3_column_bytes(statement, 0)))};
        }
        default:
            return {};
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
        opened = OpenMovingAsideUnreadable(file);
    }
    if (opened.outcome == StoreDatabase::Outcome::Ready) {
        std::unique_ptr<SqliteStore> store(new SqliteStore(file, std::move(opened.db)));
        if (store->PrepareStatements(opened.reason)) return store;
    }
    Log::Error("store: cannot keep values in " + file.string() + " (" + opened.reason +
               "); values are kept in memory and won't be kept after the game closes");
    return std::make_unique<MemoryStore>();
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
    if (resultCode == SQLITE_ROW) return ColumnValue(use->Handle());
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
