// An owned SQLite prepared statement: values are bound as parameters, never spliced into SQL.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// Prepared once, run any number of times, finalized with its owner (which keeps the
// connection open for longer). Main thread only.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql) { result_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~SqliteStatement() { sqlite3_finalize(statement_); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // SQLITE_OK once prepared; after a step SQLITE_ROW, SQLITE_DONE or the error.
    int result() const { return result_; }

    // Parameters count from 1. Text is bound by length, so any bytes (even none) are kept.
    void bind(int index, std::string_view text) {
        sqlite3_bind_text(statement_, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    void bind(int index, int64_t value) { sqlite3_bind_int64(statement_, index, value); }

    // Steps once; true while a row is ready to read.
    bool step() {
        result_ = sqlite3_step(statement_);
        return result_ == SQLITE_ROW;
    }
    // Steps a statement that returns no rows; true when it ran to the end.
    bool run() {
        step();
        return result_ == SQLITE_DONE;
    }
    // Ready to run again with new parameters.
    void reset() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

    // Reads from the current row; columns count from 0.
    int columnType(int column) const { return sqlite3_column_type(statement_, column); }
    int64_t columnInt(int column) const { return sqlite3_column_int64(statement_, column); }
    // The column's bytes, embedded zero bytes included.
    std::string columnText(int column) const {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
    }

private:
    sqlite3_stmt* statement_ = nullptr;
    int result_ = SQLITE_OK;
};

}  // namespace eng
