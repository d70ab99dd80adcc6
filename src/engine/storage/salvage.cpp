#include "engine/storage/salvage.h"

#include <fcntl.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <utility>

#include "engine/base/text_util.h"
#include "engine/storage/statement.h"

namespace marrowfen {
namespace {

namespace fs = std::filesystem;
using Place = std::pair<std::string, std::string>;

constexpr const char* kHealthyColumns = "section:1 key:2 value:0 ";

struct Remains {
    std::map<Place, std::string> rows;
    // Named by the key index, but their values are on damaged pages.
    std::set<Place> unreadable;
    bool isIncomplete = false;
};

// Through SQLite's own handle: opening and closing the file some other way would end its lock.
sqlite3_file* HandleOf(sqlite3* connection, int which) {
    sqlite3_file* file = nullptr;
    sqlite3_file_control(connection, "main", which, static_cast<void*>(&file));
    return file && file->pMethods ? file : nullptr;
}

std::string WholeFile(sqlite3_file* file) {
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK) {
        Fail("its size cannot be read");
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    if (size > 0 &&
        file->pMethods->xRead(file, bytes.data(), static_cast<int>(size), 0) != SQLITE_OK) {
        Fail("it cannot be read whole");
    }
    return bytes;
}

void CheckCall(bool isDone, const fs::path& path) {
    if (!isDone) {
        Fail("{} cannot be written ({})", path.filename().string(), std::strerror(errno));
    }
}

// Never over another file, and on the disk when it returns.
void WriteNewFile(const fs::path& path, const std::string& bytes) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    CheckCall(descriptor >= 0, path);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            close(descriptor);
            CheckCall(false, path);
        }
        done += static_cast<size_t>(written);
    }
    const bool isSynced = fsync(descriptor) == 0;
    close(descriptor);
    CheckCall(isSynced, path);
}

void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

// The store and its write-ahead log, which may hold committed entries, under the first number that
// no earlier copy has taken. The log's copy is named so that SQLite reads it with the copy.
fs::path CopyAside(sqlite3* connection, const fs::path& file) {
    sqlite3_file* store = HandleOf(connection, SQLITE_FCNTL_FILE_POINTER);
    if (!store) {
        Fail("it cannot be read");
    }
    const std::string bytes = WholeFile(store);
    sqlite3_file* log = HandleOf(connection, SQLITE_FCNTL_JOURNAL_POINTER);
    const std::string logBytes = log ? WholeFile(log) : std::string();
    for (int number = 1;; ++number) {
        fs::path copy = file.parent_path() / fmt::format("{}.damaged-{}{}", file.stem().string(),
                                                         number, file.extension().string());
        const fs::path logCopy = copy.string() + "-wal";
        if (fs::exists(copy) || fs::exists(logCopy)) {
            continue;
        }
        WriteNewFile(copy, bytes);
        if (!logBytes.empty()) {
            WriteNewFile(logCopy, logBytes);
        }
        return copy;
    }
}

// Rows from either end of the table up to the damage, and through the key index whatever lies
// between. A step that meets the damage only ends that pass.
Remains ReadWhatRemains(sqlite3* connection) {
    Remains remains;
    bool isTableWhole = false;
    for (const char* sql : {"SELECT section, key, value FROM entries ORDER BY rowid",
                            "SELECT section, key, value FROM entries ORDER BY rowid DESC"}) {
        try {
            Statement scan(connection, sql);
            while (scan.Run()) {
                if (!scan.IsNull(2)) {
                    remains.rows.emplace(Place(scan.Column(0), scan.Column(1)), scan.Column(2));
                }
            }
            isTableWhole = true;
        } catch (const Failure&) {
        }
    }
    // The table is what counts; its index may itself be damaged.
    if (isTableWhole) {
        return remains;
    }
    std::vector<Place> named;
    bool isIndexWhole = false;
    try {
        Statement index(connection, "SELECT section, key FROM entries ORDER BY section, key");
        while (index.Run()) {
            named.emplace_back(index.Column(0), index.Column(1));
        }
        isIndexWhole = true;
    } catch (const Failure&) {
    }
    for (const Place& place : named) {
        if (remains.rows.contains(place)) {
            continue;
        }
        try {
            Statement one(connection, "SELECT value FROM entries WHERE section = ? AND key = ?",
                          {place.first, place.second});
            if (one.Run() && !one.IsNull(0)) {
                remains.rows.emplace(place, one.Column(0));
                continue;
            }
        } catch (const Failure&) {
        }
        remains.unreadable.insert(place);
    }
    remains.isIncomplete = !isIndexWhole;
    return remains;
}

// In the rollback journal's mode, so that it is one file once closed.
void WriteFreshStore(const fs::path& path, const std::map<Place, std::string>& rows) {
    fs::remove(path);
    fs::remove(path.string() + "-journal");
    sqlite3* raw = nullptr;
    const int result = sqlite3_open(path.c_str(), &raw);
    const Connection fresh(raw, sqlite3_close);
    if (result != SQLITE_OK) {
        Fail("a fresh store cannot be made ({})", sqlite3_errstr(result));
    }
    Execute(fresh.get(), "PRAGMA synchronous = FULL; BEGIN;");
    Execute(fresh.get(), kCreateEntries);
    for (const auto& [place, value] : rows) {
        Statement(fresh.get(), "INSERT INTO entries VALUES (?, ?, ?)",
                  {place.first, place.second, value})
            .Run();
    }
    Execute(fresh.get(), "COMMIT");
}

std::string Listed(const std::vector<std::string>& places) {
    return places.empty() ? "nothing" : fmt::format("{}", fmt::join(places, ", "));
}

// SQLite's verdict comes under a heading of its own, and may run over lines.
std::string OneLine(std::string verdict) {
    constexpr std::string_view kHeading = "*** in database main ***";
    if (verdict.starts_with(kHeading)) {
        verdict.erase(0, kHeading.size());
    }
    std::ranges::replace(verdict, '\n', ' ');
    return Trimmed(std::move(verdict));
}

}  // namespace

std::optional<std::string> DamageOf(sqlite3* connection) {
    try {
        // The whole check, since a quick one leaves indexes that disagree with their table.
        Statement check(connection, "PRAGMA integrity_check(1)");
        if (check.Run() && check.Column(0) != "ok") {
            return OneLine(check.Column(0));
        }
        std::string columns;
        Statement table(connection, "SELECT name, pk FROM pragma_table_info('entries')");
        while (table.Run()) {
            columns += fmt::format("{}:{} ", table.Column(0), table.Column(1));
        }
        // A store with no such table yet is merely new.
        if (!columns.empty() && columns != kHealthyColumns) {
            return fmt::format("its table has the columns {}", Trimmed(columns));
        }
        return std::nullopt;
    } catch (const Failure& error) {
        if (sqlite3_errcode(connection) == SQLITE_CORRUPT) {
            return error.what();
        }
        throw;
    }
}

Database::Salvage SalvageStore(Connection& damaged, const fs::path& file, std::string damage) {
    Database::Salvage salvage{.damage = std::move(damage)};
    salvage.copy = CopyAside(damaged.get(), file).filename().string();
    const Remains remains = ReadWhatRemains(damaged.get());
    const fs::path fresh = file.string() + "-fresh";
    WriteFreshStore(fresh, remains.rows);
    // The damaged file stays as it was copied, and its log must not be read into the fresh one.
    sqlite3_db_config(damaged.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    damaged.reset();
    fs::remove(file.string() + "-wal");
    fs::rename(fresh, file);
    SyncFolder(file.parent_path());

    for (const auto& [place, value] : remains.rows) {
        salvage.kept.push_back(place.first + "/" + place.second);
    }
    for (const Place& place : remains.unreadable) {
        salvage.lost.push_back(place.first + "/" + place.second);
    }
    salvage.isIncomplete = remains.isIncomplete;
    return salvage;
}

std::string Database::Salvage::Summary() const {
    std::string gone = Listed(lost);
    if (isIncomplete) {
        gone = lost.empty() ? "whatever the damaged pages held"
                            : gone + ", and whatever else the damaged pages held";
    }
    return fmt::format(
        "the store was damaged ({}) and is kept as {}; a fresh one holds {}; lost {}", damage, copy,
        Listed(kept), gone);
}

}  // namespace marrowfen
