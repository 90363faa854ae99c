#include "engine/store/SqliteStatement.h"

namespace bw {

bool SqliteStatement::Prepare(sqlite3* db, const char* sql, std::string& error) {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) == SQLITE_OK) {
        return true;
    }
    error = sqlite3_errmsg(db);
    return false;
}

void SqliteStatement::Bind(int index, std::string_view text) {
    // A null pointer would bind SQL NULL, so an empty view binds the empty text instead.
    // Static: the text outlives the step, and Reset drops the binding before the caller's buffer goes.
    const char* data = text.empty() ? "" : text.data();
    sqlite3_bind_text(statement_, index, data, int(text.size()), SQLITE_STATIC);
}

void SqliteStatement::Bind(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
}

void SqliteStatement::Bind(int index, double value) {
    sqlite3_bind_double(statement_, index, value);
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

}  // namespace bw
