// One SQLite statement with its text parameters bound, for the store's own files. Any error throws
// a Failure with SQLite's words; sqlite3_errcode then tells its kind.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/failure.h"

namespace marrowfen {

class Statement {
public:
    // The values must outlive the statement.
    Statement(sqlite3* connection, const char* sql,
              std::initializer_list<std::string_view> values = {})
        : _connection(connection) {
        if (sqlite3_prepare_v2(connection, sql, -1, &_statement, nullptr) != SQLITE_OK) {
            Fail("{}", sqlite3_errmsg(connection));
        }
        int index = 0;
        for (const std::string_view value : values) {
            sqlite3_bind_text64(_statement, ++index, value.empty() ? "" : value.data(),
                                value.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    // True when it gave a row.
    bool Run() {
        const int result = sqlite3_step(_statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) {
            Fail("{}", sqlite3_errmsg(_connection));
        }
        return result == SQLITE_ROW;
    }

    std::string Column(int index) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, index));
        return bytes ? std::string(bytes, sqlite3_column_bytes(_statement, index)) : std::string();
    }
    int64_t Integer(int index) const { return sqlite3_column_int64(_statement, index); }
    // Before the column is first read, which may convert it.
    bool IsText(int index) const { return sqlite3_column_type(_statement, index) == SQLITE_TEXT; }

private:
    sqlite3* _connection;
    sqlite3_stmt* _statement = nullptr;
};

// Runs statements that give no rows, one after another.
inline void Execute(sqlite3* connection, const char* sql) {
    if (sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail("{}", sqlite3_errmsg(connection));
    }
}

}  // namespace marrowfen
