#pragma once
// A prepared SQLite statement kept for a connection's whole life.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace bw {

/// Owns one prepared statement. Values only ever enter SQL as bound parameters.
class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement() { sqlite3_finalize(statement_); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    /// Compiles `sql` for repeated use; false, with the database's message in `error`, if it does not.
    bool Prepare(sqlite3* db, const char* sql, std::string& error);

    /// Parameters count from 1, as in SQL's ?1, ?2.
    void Bind(int index, std::string_view text);
    void Bind(int index, std::int64_t value);
    void Bind(int index, double value);

    /// Runs the statement one step: SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return sqlite3_step(statement_); }
    sqlite3_stmt* Handle() const { return statement_; }

    /// Leaves the statement ready for its next use and lets go of bound values.
    void Reset();

private:
    sqlite3_stmt* statement_ = nullptr;
};

/// Resets a statement when the scope ends, so no read stays open and holds back the write-ahead log.
class StatementUse {
public:
    explicit StatementUse(SqliteStatement& statement) : statement_(statement) {}
    ~StatementUse() { statement_.Reset(); }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    SqliteStatement* operator->() const { return &statement_; }

private:
    SqliteStatement& statement_;
};

}  // namespace bw
