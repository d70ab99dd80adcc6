#include "engine/storage/salvage.h"

#include <fmt/ranges.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <system_error>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/text_util.h"
#include "engine/storage/statement.h"
#include "engine/storage/store_pages.h"

namespace marrowfen {
namespace {

namespace fs = std::filesystem;
using Place = std::pair<std::string, std::string>;

constexpr const char* kHealthyColumns = "section:1 key:2 value:0 ";
constexpr std::string_view kStoreHeader{"SQLite format 3\0", 16};
constexpr std::string_view kLogSuffix = "-wal";
constexpr std::string_view kJournalSuffix = "-journal";

// Where the store's header says which kind of journal it keeps, and what its owner may note.
constexpr size_t kFormatAt = 18;
constexpr char kRollbackFormat = 1;
constexpr size_t kUserVersionAt = 60;
constexpr size_t kStoreHeaderBytes = 100;
// As much of a log as holds its mark.
constexpr size_t kLogHeaderBytes = 32;

struct Remains {
    std::map<Place, std::string> rows;
    // Of `rows`, those that may be older than the latest write.
    std::set<Place> older;
    // Named by the table or its key index, but not readable whole.
    std::set<Place> unreadable;
    bool isIncomplete = false;
};

uint32_t BigEndianAt(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = at; i < at + 4; ++i) {
        value = value << 8U | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

// Its first bytes, as many as there are up to `count`.
std::string HeadOf(const fs::path& path, size_t count) {
    std::string bytes(count, '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return bytes;
}

fs::path LogOf(const fs::path& file) {
    return file.string() + std::string(kLogSuffix);
}

// Through SQLite's own handle: opening and closing the file some other way would end its lock.
sqlite3_file* HandleOf(sqlite3* connection) {
    sqlite3_file* file = nullptr;
    sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, static_cast<void*>(&file));
    if (!file || !file->pMethods) {
        Fail("it cannot be read");
    }
    return file;
}

std::string BytesOf(sqlite3* connection, std::optional<sqlite3_int64> count = std::nullopt) {
    sqlite3_file* file = HandleOf(connection);
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK) {
        Fail("its size cannot be read");
    }
    std::string bytes(static_cast<size_t>(std::min(size, count.value_or(size))), '\0');
    if (!bytes.empty() &&
        file->pMethods->xRead(file, bytes.data(), static_cast<int>(bytes.size()), 0) != SQLITE_OK) {
        Fail("it cannot be read whole");
    }
    return bytes;
}

bool IsTaken(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// A plain file with these very bytes; a link or anything else is never taken for one.
bool Holds(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::regular &&
           fs::file_size(path, error) == bytes.size() && TryReadFile(path) == bytes;
}

// Hidden files, written whole before any takes a copy's name, so that a failure leaves none.
class Written {
public:
    Written(const fs::path& file, std::string_view bytes) : _path(WriteHiddenFile(file, bytes)) {}
    Written(const Written&) = delete;
    Written& operator=(const Written&) = delete;
    ~Written() {
        std::error_code ignored;
        fs::remove(_path, ignored);
    }

    bool PlaceAs(const fs::path& name) const { return PlaceNewFile(_path, name); }

private:
    fs::path _path;
};

// The store and its write-ahead log, which may hold committed entries, under the first number
// that nothing else has taken, or where an earlier start already copied these very bytes. The
// log's copy is named so that SQLite reads it with the copy.
fs::path CopyAside(const fs::path& file, std::string_view bytes, std::string_view log) {
    const Written store(file, bytes);
    std::optional<Written> logCopy;
    if (!log.empty()) {
        logCopy.emplace(file, log);
    }
    for (int number = 1;; ++number) {
        fs::path copy = file.parent_path() / fmt::format("{}.damaged-{}{}", file.stem().string(),
                                                         number, file.extension().string());
        const fs::path copyLog = LogOf(copy);
        const bool isLogThere = !log.empty() && Holds(copyLog, log);
        if (IsTaken(copy)) {
            if (Holds(copy, bytes) && (log.empty() ? !IsTaken(copyLog) : isLogThere)) {
                return copy;
            }
            continue;
        }
        // The log first, so that a copy is never seen without it; one cut off before its store
        // is completed by the next start.
        if (IsTaken(copyLog) && !isLogThere) {
            continue;
        }
        if (logCopy && !isLogThere && !logCopy->PlaceAs(copyLog)) {
            continue;
        }
        if (!store.PlaceAs(copy)) {
            continue;
        }
        SyncFolder(file.parent_path());
        return copy;
    }
}

std::optional<std::string> ColumnsOf(sqlite3* connection) {
    std::string columns;
    Statement table(connection, "SELECT name, pk FROM pragma_table_info('entries')");
    while (table.Run()) {
        columns += fmt::format("{}:{} ", table.Column(0), table.Column(1));
    }
    // A store with no such table yet is merely new.
    return columns.empty() ? std::nullopt : std::optional(columns);
}

// A table of some other shape is read by its columns' names; its pages hold nothing of ours.
bool IsForeignTable(sqlite3* connection) {
    try {
        const std::optional<std::string> columns = ColumnsOf(connection);
        return columns && *columns != kHealthyColumns;
    } catch (const Failure&) {
        return false;
    }
}

// Runs a statement to its end or to the damage, whichever comes first. False at the damage.
template <class Row>
bool ReadRows(sqlite3* connection, const char* sql, std::initializer_list<std::string_view> values,
              Row&& row) {
    try {
        Statement statement(connection, sql, values);
        while (statement.Run()) {
            row(statement);
        }
        return true;
    } catch (const Failure&) {
        return false;
    }
}

// What the damaged store holds, and what it names. Where the table and its key index give one row
// two keys, one of them is spoilt and nothing tells which: the row is kept under both, and the
// player told.
class Gathered {
public:
    void Keep(int64_t rowid, Place place, std::string value) {
        Name(place, rowid);
        if (const auto kept = _rows.emplace(std::move(place), std::move(value)); kept.second) {
            _keptRowids.emplace(rowid, kept.first->first);
        }
    }
    // Kept as an earlier write left it, or as the damage may have changed it, for want of better:
    // the player is told, as for a loss.
    void KeepOlder(int64_t rowid, const Place& place, std::string value) {
        if (!IsKept(place)) {
            Keep(rowid, place, std::move(value));
            _older.insert(place);
        }
    }
    void Name(const Place& place, int64_t rowid) { _named[place].insert(rowid); }
    bool IsKept(const Place& place) const { return _rows.contains(place); }
    bool IsKept(int64_t rowid) const { return _keptRowids.contains(rowid); }

    // Once all is gathered.
    Remains Finish(bool isIncomplete) && {
        for (const auto& [place, rowids] : _named) {
            for (const int64_t rowid : rowids) {
                const auto kept = _keptRowids.find(rowid);
                if (!IsKept(place) && kept != _keptRowids.end()) {
                    _older.insert(kept->second);
                    _rows.emplace(place, _rows.at(kept->second));
                    _older.insert(place);
                }
            }
        }
        Remains remains{.isIncomplete = isIncomplete};
        for (const auto& [place, rowids] : _named) {
            if (!IsKept(place)) {
                remains.unreadable.insert(place);
            }
        }
        remains.rows = std::move(_rows);
        remains.older = std::move(_older);
        return remains;
    }

private:
    std::map<Place, std::string> _rows;
    std::map<int64_t, Place> _keptRowids;
    std::set<Place> _older;
    std::map<Place, std::set<int64_t>> _named;
};

// What SQLite still reads of the table and its key index; false when the index is not read to its
// end, so that more may be gone than is named.
bool ReadThroughSqlite(sqlite3* connection, const StorePages& pages, Gathered& gathered) {
    // A row whose cell the pages hold, but not whole or not for sure, is one that SQLite reads
    // through the same spoilt pages, which it does not check.
    const auto keep = [&gathered, &pages](const Statement& row) {
        Place place(row.Column(1), row.Column(2));
        if (row.IsNull(3)) {
            gathered.Name(place, row.Integer(0));
        } else if (pages.isLogSpoilt || pages.named.contains(place)) {
            gathered.KeepOlder(row.Integer(0), place, row.Column(3));
        } else {
            gathered.Keep(row.Integer(0), std::move(place), row.Column(3));
        }
    };
    for (const char* sql : {"SELECT rowid, section, key, value FROM entries ORDER BY rowid",
                            "SELECT rowid, section, key, value FROM entries ORDER BY rowid DESC"}) {
        ReadRows(connection, sql, {}, keep);
    }
    std::vector<std::pair<Place, int64_t>> indexed;
    const bool isIndexWhole =
        ReadRows(connection, "SELECT section, key, rowid FROM entries ORDER BY section, key", {},
                 [&](const Statement& row) {
                     indexed.emplace_back(Place(row.Column(0), row.Column(1)), row.Integer(2));
                 });
    for (const auto& [place, rowid] : indexed) {
        gathered.Name(place, rowid);
        if (!gathered.IsKept(place) && !gathered.IsKept(rowid)) {
            // From the table, which the index may disagree with.
            const std::string id = std::to_string(rowid);
            ReadRows(connection,
                     "SELECT rowid, section, key, value FROM entries NOT INDEXED"
                     "    WHERE rowid = CAST(? AS INTEGER)",
                     {id}, keep);
        }
    }
    return isIndexWhole;
}

// Rows from either end of the table up to the damage, then those that its key index names, read
// from the table itself, then whatever the pages hold that SQLite could not reach. Where the log is
// spoilt, SQLite reads an earlier state: what it reads stands in only for what the pages cannot
// give for sure, and as older.
Remains ReadWhatRemains(sqlite3* connection, std::string_view bytes, std::string_view log) {
    Gathered gathered;
    const StorePages pages =
        connection && IsForeignTable(connection) ? StorePages() : ReadStorePages(bytes, log);
    for (const StorePages::Row& row : pages.rows) {
        gathered.Keep(row.rowid, Place(row.section, row.key), row.value);
    }
    for (const auto& [place, rowids] : pages.named) {
        for (const int64_t rowid : rowids) {
            gathered.Name(place, rowid);
        }
    }
    const bool isIndexWhole = connection && ReadThroughSqlite(connection, pages, gathered);
    for (const StorePages::Row& row : pages.doubtfulRows) {
        gathered.KeepOlder(row.rowid, Place(row.section, row.key), row.value);
    }
    return std::move(gathered).Finish(!isIndexWhole);
}

// In the rollback journal's mode, so that it is one file once closed. It bears the damaged log's
// mark, by which the next start knows that log for a leftover should it still be there.
fs::path WriteFreshStore(const fs::path& file, const std::map<Place, std::string>& rows,
                         bool hasLoss, std::optional<uint32_t> logMark) {
    // An empty file, which SQLite takes for a new store.
    fs::path path = WriteHiddenFile(file, "");
    try {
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
        if (hasLoss) {
            Statement(fresh.get(), "INSERT OR REPLACE INTO entries VALUES (?, ?, ?)",
                      {Database::kNoticeSection, Database::kLossKey, Database::kUntold})
                .Run();
        }
        const auto mark = static_cast<int32_t>(logMark.value_or(0));
        Execute(fresh.get(), fmt::format("PRAGMA user_version = {}", mark).c_str());
        Execute(fresh.get(), "COMMIT");
    } catch (const Failure&) {
        std::error_code ignored;
        fs::remove(path, ignored);
        fs::remove(path.string() + std::string(kJournalSuffix), ignored);
        throw;
    }
    return path;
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

void ClearUpAfterSalvage(const fs::path& file) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
        std::string name = entry.path().filename().string();
        if (name.ends_with(kJournalSuffix)) {
            name.resize(name.size() - kJournalSuffix.size());
        }
        if (IsHiddenFileOf(name, file)) {
            fs::remove(entry.path(), error);
        }
    }
    // A fresh store is in the rollback journal's mode until it is first opened, and bears the mark
    // of the damaged store's log, which SQLite would otherwise read into it.
    const std::string header = HeadOf(file, kStoreHeaderBytes);
    const std::optional<uint32_t> mark = MarkOfLog(HeadOf(LogOf(file), kLogHeaderBytes));
    if (header.size() < kStoreHeaderBytes || !mark) {
        return;
    }
    const bool isFresh =
        header[kFormatAt] == kRollbackFormat && header[kFormatAt + 1] == kRollbackFormat;
    if (isFresh && *mark == BigEndianAt(header, kUserVersionAt)) {
        fs::remove(LogOf(file), error);
        SyncFolder(file.parent_path());
    }
}

std::optional<std::string> DamageBeforeOpening(const fs::path& file) {
    // SQLite takes an empty store for a new one, and removes its log unread.
    if (HeadOf(file, 1).empty() && HoldsCommits(TryReadFile(LogOf(file)).value_or(""))) {
        return "it is empty, but its log holds commits";
    }
    return std::nullopt;
}

std::optional<std::string> BeginAndCheck(sqlite3* connection, const fs::path& file) {
    try {
        Execute(connection, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;");
    } catch (const Failure& error) {
        const int code = sqlite3_errcode(connection);
        // A store cut short, or longer than its header says.
        if (code == SQLITE_CORRUPT ||
            (code == SQLITE_NOTADB && BytesOf(connection, kStoreHeader.size()) == kStoreHeader)) {
            return error.what();
        }
        throw;
    }
    try {
        // The whole check, since a quick one leaves indexes that disagree with their table.
        Statement check(connection, "PRAGMA integrity_check(1)");
        if (check.Run() && check.Column(0) != "ok") {
            return OneLine(check.Column(0));
        }
        if (const std::optional<std::string> columns = ColumnsOf(connection);
            columns && *columns != kHealthyColumns) {
            return fmt::format("its table has the columns {}", Trimmed(*columns));
        }
        // SQLite reads its log only up to a spoilt frame, and knows nothing of the commits after.
        if (IsLogSpoilt(TryReadFile(LogOf(file)).value_or(""))) {
            return "its log has a spoilt frame before later commits";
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
    const std::string bytes =
        damaged ? BytesOf(damaged.get()) : TryReadFile(file.string()).value_or("");
    // SQLite reads no lock of the log's own, so it may be read as any file.
    const std::string log = TryReadFile(LogOf(file)).value_or("");
    salvage.copy = CopyAside(file, bytes, log).filename().string();
    const Remains remains = ReadWhatRemains(damaged.get(), bytes, log);
    salvage.isIncomplete = remains.isIncomplete;
    for (const Place& place : remains.unreadable) {
        salvage.lost.push_back(place.first + "/" + place.second);
    }
    for (const auto& [place, value] : remains.rows) {
        salvage.kept.push_back(place.first + "/" + place.second);
    }
    for (const Place& place : remains.older) {
        salvage.older.push_back(place.first + "/" + place.second);
    }
    const fs::path fresh = WriteFreshStore(file, remains.rows, salvage.HasLoss(), MarkOfLog(log));

    // The damaged file stays as it was copied, and its log must not be read into the fresh one.
    if (damaged) {
        sqlite3_db_config(damaged.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        damaged.reset();
    }
    RenameOver(fresh, file);
    // Until it is gone, the fresh store's mark tells the next start to take it away.
    std::error_code ignored;
    fs::remove(LogOf(file), ignored);
    return salvage;
}

std::string Database::Salvage::Summary() const {
    std::string gone = Listed(lost);
    if (isIncomplete) {
        gone = lost.empty() ? "whatever the damaged pages held"
                            : gone + ", and whatever else the damaged pages held";
    }
    const std::string maybeOlder =
        older.empty() ? "" : fmt::format(", {} of them maybe older", Listed(older));
    return fmt::format(
        "the store was damaged ({}) and is kept as {}; a fresh one holds {}{}; lost {}", damage,
        copy, Listed(kept), maybeOlder, gone);
}

}  // namespace marrowfen
