#include "engine/storage/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <exception>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/scene/runtime.h"
#include "engine/storage/salvage.h"
#include "engine/storage/statement.h"

namespace marrowfen {
namespace {

// Checks or reads of a store that give another verdict, or fail, each time, before the disk is
// taken to fail its reads for good.
constexpr int kMostChecks = 4;
// As SQLite makes the store: readable by all, writable by its owner.
constexpr mode_t kLockFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;

std::string_view TroubleOf(int errorCode) {
    switch (errorCode) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "is in use by another copy of the game";
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return "is damaged";
        default: return "cannot be written";
    }
}

// Why a file of the profile cannot be used: nothing when it is missing or, following links, a
// regular file. Anything else in its place, a pipe say, would hold the start for good.
std::optional<std::string> TroubleWith(const std::filesystem::path& file, std::string_view name) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        const std::string reason = SystemError();
        return fmt::format("{} cannot be read: {}", name, reason);
    }
    if (!S_ISREG(status.st_mode)) {
        return fmt::format("{} is not a regular file", name);
    }
    return std::nullopt;
}

}  // namespace

Database::Database() : _connection(nullptr, sqlite3_close) {
    const std::string& folder = Runtime::Current().Options().profileDir;
    if (folder.empty()) {
        Connect(":memory:");
        Execute(kCreateEntries);
        return;
    }
    // An absolute path, so that no folder's name is taken for a URI.
    std::filesystem::path path;
    try {
        path = std::filesystem::absolute(folder);
        std::filesystem::create_directories(path);
    } catch (const std::filesystem::filesystem_error& error) {
        Fail("the profile {} cannot be written ({})", folder, error.code().message());
    }
    StoreFiles files;
    try {
        files = StoreFiles::Of(path / kFileName);
    } catch (const Failure& error) {
        Fail("the profile {} cannot be used ({})", folder, error.what());
    }
    // Before anything opens them. The store by the name it has in the profile.
    const std::pair<std::filesystem::path, std::string> checked[] = {
        {path / kLockFileName, std::string(kLockFileName)},
        {files.store, std::string(kFileName)},
        {files.log, files.log.filename().string()},
        {files.journal, files.journal.filename().string()}};
    for (const auto& [file, name] : checked) {
        if (const std::optional<std::string> trouble = TroubleWith(file, name)) {
            Fail("the profile {} cannot be used ({})", folder, *trouble);
        }
    }
    Lock(path);
    try {
        Open(files);
        _profile = folder;
        _files = files;
    } catch (const std::filesystem::filesystem_error& error) {
        Fail("the profile {} cannot be written ({})", folder, error.code().message());
    } catch (const Unreadable& error) {
        Fail("the profile {} cannot be read ({})", folder, error.what());
    } catch (const NoStore& error) {
        Fail("the profile {} {} ({})", folder, TroubleOf(SQLITE_NOTADB), error.what());
    } catch (const Failure& error) {
        Fail("the profile {} {} ({})", folder, TroubleOf(sqlite3_errcode(_connection.get())),
             error.what());
    } catch (const std::exception& error) {
        // A library's own failure, out of memory on a huge file say, is told in the game's words.
        Fail("the profile {} cannot be opened ({})", folder, error.what());
    }
}

void Database::Lock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kLockFileName;
    _lock = OpenFile(
        open(file.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, kLockFileMode));
    if (!_lock.IsOpen()) {
        const std::string reason = SystemError();
        Fail("the profile {} cannot be written ({})", folder.string(), reason);
    }
    if (flock(_lock.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        const bool isTaken = errno == EWOULDBLOCK;
        const std::string reason = SystemError();
        Fail("the profile {} {} ({})", folder.string(),
             isTaken ? TroubleOf(SQLITE_BUSY) : "cannot be written", reason);
    }
}

void Database::Open(const StoreFiles& files) {
    RemoveLeftOverLog(files);
    // SQLite makes an empty log for a store in the log's mode as it opens it: a start that cannot
    // finish takes that away again, and leaves the profile as it found it.
    const std::filesystem::path& log = files.log;
    std::error_code error;
    const bool hadLog =
        std::filesystem::symlink_status(log, error).type() != std::filesystem::file_type::not_found;
    try {
        std::optional<std::string> damage = DamageBeforeOpening(files);
        if (!damage) {
            damage = Check(files);
        }
        if (damage) {
            _salvage = SalvageStore(_connection, files, std::move(*damage));
            TellingFailedReads(files, IsReadOfWholeStoreFailure,
                               [this, &files] { ConnectLocked(files.store); });
        }
    } catch (...) {
        // The connection stays open for its error to be read, and writes nothing as it closes.
        if (!hadLog && std::filesystem::is_regular_file(log, error) &&
            std::filesystem::file_size(log, error) == 0) {
            std::filesystem::remove(log, error);
        }
        throw;
    }
    TellingFailedReads(files, IsReadOfWholeStoreFailure, [this] { Settle(); });
    RemoveLeftOverFiles(files);
}

void Database::ConnectLocked(const std::filesystem::path& file) {
    Connect(file);
    Execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;");
}

void Database::Settle() {
    // Its log is the store's own to merge into it from now on.
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    Execute("COMMIT");
    Execute(
        fmt::format("PRAGMA journal_mode = WAL;"
                    "PRAGMA synchronous = FULL;"
                    "PRAGMA wal_autocheckpoint = {};"
                    "PRAGMA journal_size_limit = {};"
                    "BEGIN EXCLUSIVE;",
                    kMergeAtPages, kMostLogBytes));
    Execute(kCreateEntries);
    Execute("COMMIT");
}

std::optional<std::string> Database::Check(const StoreFiles& files) {
    // Locked and checked before anything is written, so that a damaged file is copied as it was.
    const auto checkAfresh = [this, &files] {
        // SQLite reads the store's header as it opens it.
        TellingFailedReads(files, IsReadFailure, [this, &files] { Connect(files.store); });
        return BeginAndCheck(_connection.get(), files);
    };
    std::optional<std::string> damage = checkAfresh();
    for (int checks = 1; damage; ++checks) {
        if (checks == kMostChecks) {
            FailUnreadable(files, *damage);
        }
        ReadStoreFilesWhole(files);
        std::optional<std::string> again = checkAfresh();
        if (again == damage) {
            break;
        }
        damage = std::move(again);
    }
    return damage;
}

void Database::TellingFailedReads(const StoreFiles& files, bool (*isFailedRead)(int),
                                  const std::function<void()>& steps) {
    try {
        steps();
    } catch (const Failure& error) {
        if (isFailedRead(sqlite3_extended_errcode(_connection.get()))) {
            FailUnreadable(files, error.what());
        }
        throw;
    }
}

void Database::Connect(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    if (result != SQLITE_OK) {
        Fail("{}", sqlite3_errstr(result));
    }
    // Until the store is known to be whole, closing it must neither merge its log into the file
    // nor remove the log: a damaged file and its log stay as they were.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite falls back on reading without a word.
    if (sqlite3_db_readonly(connection, "main") != 0) {
        Fail("{} is read-only", kFileName);
    }
}

void Database::Execute(const std::string& sql) {
    marrowfen::Execute(_connection.get(), sql.c_str());
}

std::optional<std::string> Database::Get(std::string_view section, std::string_view key) {
    if (const auto found = _unwritten.find(Place(section, key)); found != _unwritten.end()) {
        return found->second;
    }
    for (int reads = 1;; ++reads) {
        try {
            Statement select(_connection.get(),
                             "SELECT value FROM entries WHERE section = ? AND key = ?",
                             {section, key});
            return select.Run() ? std::optional(select.Column(0)) : std::nullopt;
        } catch (const Failure& error) {
            if (_files.store.empty() ||
                !IsReadOfWholeStoreFailure(sqlite3_extended_errcode(_connection.get()))) {
                throw;
            }
            // Tried again once the store's files read whole, as a read that fails may only once.
            try {
                if (reads == kMostChecks) {
                    FailUnreadable(_files, error.what());
                }
                ReadStoreFilesWhole(_files);
                TellingFailedReads(_files, IsReadOfWholeStoreFailure, [this] {
                    ConnectLocked(_files.store);
                    Settle();
                });
            } catch (const Unreadable& unreadable) {
                Fail("the profile {} cannot be read ({})", _profile, unreadable.what());
            }
        }
    }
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

bool Database::HasUntoldLoss() {
    return Get(kNoticeSection, kLossKey) == kUntold;
}

void Database::SetUntoldLoss(bool isUntold) {
    // An empty text stands for none, so that clearing is a write like any other.
    if (HasUntoldLoss() != isUntold) {
        Put(kNoticeSection, kLossKey, isUntold ? kUntold : "");
    }
}

}  // namespace marrowfen
