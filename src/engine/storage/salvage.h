// What opening does with a store that SQLite opens but that is damaged: the file is copied aside
// as it is, and each entry that can still be read goes into a fresh file in its place.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/database.h"

namespace marrowfen {

inline constexpr const char* kCreateEntries =
    "CREATE TABLE IF NOT EXISTS entries ("
    "    section TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
    "    PRIMARY KEY (section, key))";

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// What is wrong with the store, inside the connection's open transaction; nothing when it is whole.
// Throws for a file that is no store at all.
std::optional<std::string> DamageOf(sqlite3* connection);

// Closes the damaged connection, and leaves a fresh store at `file` for the caller to open.
Database::Salvage SalvageStore(Connection& damaged, const std::filesystem::path& file,
                               std::string damage);

}  // namespace marrowfen
