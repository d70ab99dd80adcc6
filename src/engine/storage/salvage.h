// What opening does with a damaged store: the file is copied aside as it is, and each entry that
// can still be read goes into a fresh file in its place. At no moment does the store's place hold
// neither the damaged file with its log nor the whole fresh store, and the profile stays locked
// throughout, so a kill at any step loses nothing and the next start takes up where it stopped.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/failure.h"
#include "engine/storage/database.h"
#include "engine/storage/store_files.h"

namespace marrowfen {

inline constexpr const char* kCreateEntries =
    "CREATE TABLE IF NOT EXISTS entries ("
    "    section TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
    "    PRIMARY KEY (section, key))";

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// Before the store is opened: takes away the damaged file's log that a salvage cut off left beside
// the fresh store that replaced the file, which SQLite would read into it.
void RemoveLeftOverLog(const StoreFiles& files);
// Once the store is open, since a start that cannot read its files must leave the folder as it
// was: takes away the hidden files of a salvage that was cut off.
void RemoveLeftOverFiles(const StoreFiles& files);

// A file in the store's place that is no store at all, and whose log holds no commit: it is left as
// it is, for SQLite would take it for a new store, or refuse it.
class NoStore : public Failure {
public:
    using Failure::Failure;
};

// What is wrong with the store that SQLite must not even open it for: nothing mostly. Throws
// NoStore for a file that is no store.
std::optional<std::string> DamageBeforeOpening(const StoreFiles& files);

// Locks the store and begins its first transaction, then says what is wrong with it; nothing when
// it is whole. A store that SQLite cannot even begin on is damaged too, as long as it has a
// store's header. Throws for a file that is no store at all, or that cannot be used.
std::optional<std::string> BeginAndCheck(sqlite3* connection, const StoreFiles& files);

// Closes the damaged connection, which may be none, and leaves a fresh store in the place of the
// store's file for the caller to open.
Database::Salvage SalvageStore(Connection& damaged, const StoreFiles& files, std::string damage);

}  // namespace marrowfen
