#include "engine/storage/database.h"

#include <sqlite3.h>

#include <filesystem>
#include <initializer_list>

#include "engine/base/log.h"
#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

constexpr int kPageBytes = 4096;

// A statement with its parameters bound. They must outlive it.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql, std::initializer_list<std::string_view> values)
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

    std::string FirstColumn() const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement, 0));
        return bytes ? std::string(bytes, sqlite3_column_bytes(_statement, 0)) : std::string();
    }

private:
    sqlite3* _connection;
    sqlite3_stmt* _statement = nullptr;
};

std::string_view TroubleOf(int errorCode) {
    switch (errorCode) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "is in use by another copy of the game";
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return "is damaged";
        default: return "cannot be written";
    }
}

}  // namespace

Database::Database() : _connection(nullptr, sqlite3_close) {
    const std::string& folder = Runtime::Current().Options().profileDir;
    if (folder.empty()) {
        Open(":memory:");
        return;
    }
    try {
        // An absolute path, so that no folder's name is taken for a URI.
        const std::filesystem::path path = std::filesystem::absolute(folder);
        std::filesystem::create_directories(path);
        Open(path / kFileName);
    } catch (const std::filesystem::filesystem_error& error) {
        Fail("the profile {} cannot be written ({})", folder, error.code().message());
    } catch (const Failure& error) {
        Fail("the profile {} {} ({})", folder, TroubleOf(sqlite3_errcode(_connection.get())),
             error.what());
    }
}

void Database::Open(const std::string& file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    if (result != SQLITE_OK) {
        Fail("{}", sqlite3_errstr(result));
    }
    // SQLite falls back on reading without a word.
    if (sqlite3_db_readonly(connection, "main") != 0) {
        Fail("{} is read-only", kFileName);
    }
    Execute(
        "PRAGMA locking_mode = EXCLUSIVE;"
        "PRAGMA journal_mode = WAL;"
        "PRAGMA synchronous = FULL;"
        "BEGIN EXCLUSIVE;"
        "CREATE TABLE IF NOT EXISTS entries ("
        "    section TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
        "    PRIMARY KEY (section, key));"
        "COMMIT;");
}

void Database::Execute(const std::string& sql) {
    if (sqlite3_exec(_connection.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail("{}", sqlite3_errmsg(_connection.get()));
    }
}

std::optional<std::string> Database::Get(std::string_view section, std::string_view key) const {
    if (const auto found = _unwritten.find(Place(section, key)); found != _unwritten.end()) {
        return found->second;
    }
    Statement select(_connection.get(), "SELECT value FROM entries WHERE section = ? AND key = ?",
                     {section, key});
    return select.Run() ? std::optional(select.FirstColumn()) : std::nullopt;
}

bool Database::Put(std::string_view section, std::string_view key, std::string_view value) {
    _unwritten[Place(section, key)] = value;
    try {
        WriteUnwritten();
        return true;
    } catch (const Failure& error) {
        Log::Error("\"{}\" could not be stored, and will be tried again: {}", key, error.what());
        // Some errors have ended the transaction already, so this may fail harmlessly.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
}

void Database::WriteUnwritten() {
    Execute("BEGIN");
    for (const auto& [place, value] : _unwritten) {
        Statement(_connection.get(), "INSERT OR REPLACE INTO entries VALUES (?, ?, ?)",
                  {place.first, place.second, value})
            .Run();
    }
    Execute("COMMIT");
    _unwritten.clear();
}

void Database::LimitSize(int bytes) {
    Execute(fmt::format("PRAGMA max_page_count = {}", bytes / kPageBytes));
}

}  // namespace marrowfen
