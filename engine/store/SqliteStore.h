#pragma once
// The key/value store kept in one SQLite database file, committed on every write.
#include <filesystem>
#include <memory>

#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteStatement.h"
#include "engine/store/StoreDatabase.h"

namespace bw {

/// Every setter returns only once its value is on the disk: it survives the game being killed and a power
/// cut. The file stays locked while the store lives, so only one copy of the game writes to it.
class SqliteStore final : public KeyValueStore {
public:
    /// Opens the store in `file`, creating it and its folders when absent. A file that is not a readable
    /// store is renamed to `<file>.corrupt-<N>` (logged as an error) and a fresh store starts in its place.
    /// When no database can be kept there at all, logs an error and returns a MemoryStore, so the game keeps
    /// running.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);

protected:
    std::optional<StoreValue> Read(std::string_view key) const override;
    void Write(std::string_view key, const StoreValue& value) override;
    void Erase(std::string_view key) override;
    void EraseAll() override;
    void BeginWrites() override;
    void CommitWrites() override;

private:
    SqliteStore(std::filesystem::path file, SqliteConnection db)
        : file_(std::move(file)), db_(std::move(db)) {}
    bool PrepareStatements(std::string& error);
    void LogFailure(std::string_view action) const;
    bool Run(SqliteStatement& statement, std::string_view action);

    std::filesystem::path file_;
    SqliteConnection db_;  // declared before the statements: they are finalized first
    mutable SqliteStatement select_;
    SqliteStatement upsert_;
    SqliteStatement delete_;
    SqliteStatement deleteAll_;
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
};

}  // namespace bw
