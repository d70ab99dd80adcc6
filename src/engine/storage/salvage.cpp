#include "engine/storage/salvage.h"

#include <fmt/ranges.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <set>
#include <system_error>
#include <tuple>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/text_util.h"
#include "engine/storage/big_endian.h"
#include "engine/storage/gathered.h"
#include "engine/storage/statement.h"
#include "engine/storage/store_header.h"
#include "engine/storage/store_log.h"
#include "engine/storage/store_pages.h"

namespace marrowfen {
namespace {

namespace fs = std::filesystem;
using Place = std::pair<std::string, std::string>;

constexpr const char* kHealthyColumns = "section:1 key:2 value:0 ";

// The bytes of the store's log, none where there is no log.
std::string LogBytesOf(const StoreFiles& files) {
    return BytesOfStoreFile(files.log);
}

// SQLite's check names a page that it could not get among the damage, where only reading it
// failed.
bool IsReadFailureVerdict(std::string_view verdict) {
    constexpr std::string_view kNotGot = "failed to get page";
    constexpr std::string_view kNotGotWithCode = "unable to get the page. error code=";
    if (verdict.find(kNotGot) != std::string_view::npos) {
        return true;
    }
    const size_t at = verdict.find(kNotGotWithCode);
    if (at == std::string_view::npos) {
        return false;
    }
    int code = 0;
    const std::string_view digits = verdict.substr(at + kNotGotWithCode.size());
    std::from_chars(digits.data(), digits.data() + digits.size(), code);
    return IsReadFailure(code);
}

bool IsTaken(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// A plain file with these very bytes; a link or anything else is never taken for one.
bool Holds(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::regular &&
           fs::file_size(path, error) == bytes.size() && BytesOfStoreFile(path) == bytes;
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
        const fs::path copyLog = StoreFiles::Named(copy).log;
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

// A row as SQLite reads it: its rowid, section, key and value.
using ReadRow = std::tuple<int64_t, std::string, std::string, std::string>;

// The schema's rows as the table's first three columns read them. A spoilt page number of the
// table that leads to page 1, the schema's page, has SQLite give these for rows of the table.
std::set<ReadRow> SchemaRows(sqlite3* connection) {
    std::set<ReadRow> rows;
    ReadRows(connection, "SELECT rowid, type, name, tbl_name FROM sqlite_schema", {},
             [&rows](const Statement& row) {
                 rows.emplace(row.Integer(0), row.Column(1), row.Column(2), row.Column(3));
             });
    return rows;
}

// What SQLite still reads of the table and its key index; false when the index is not read to its
// end, so that more may be gone than is named.
bool ReadThroughSqlite(sqlite3* connection, const StorePages& pages, Gathered& gathered) {
    const std::set<ReadRow> schema = SchemaRows(connection);
    // A row whose cell the pages name, but not whole or not for sure, is one that SQLite reads
    // through the same spoilt pages, which it does not check. A row of the schema's, to which a
    // spoilt page number led SQLite, is no entry: no section of the store is `table` or `index`.
    const auto offer = [&gathered, &pages, &schema](const Statement& row) {
        // The store holds only text: a column of another kind is spoilt bytes read as one.
        const bool isPlaceText = row.IsText(1) && row.IsText(2);
        const bool isValueText = row.IsText(3);
        Place place(row.Column(1), row.Column(2));
        std::string value = row.Column(3);
        if (!isPlaceText) {
            if (isValueText) {
                gathered.OfferUnplaced(row.Integer(0), std::move(value));
            }
            return;
        }
        if (schema.contains({row.Integer(0), place.first, place.second, value})) {
            return;
        }
        if (!isValueText) {
            gathered.Name(place, row.Integer(0));
            return;
        }
        const bool isSure = !pages.isLogSpoilt && !pages.named.contains(place);
        gathered.Offer(row.Integer(0), place, std::move(value), isSure);
    };
    for (const char* sql : {"SELECT rowid, section, key, value FROM entries ORDER BY rowid",
                            "SELECT rowid, section, key, value FROM entries ORDER BY rowid DESC"}) {
        ReadRows(connection, sql, {}, offer);
    }
    std::vector<std::pair<Place, int64_t>> indexed;
    const bool isIndexWhole =
        ReadRows(connection, "SELECT section, key, rowid FROM entries ORDER BY section, key", {},
                 [&](const Statement& row) {
                     indexed.emplace_back(Place(row.Column(0), row.Column(1)), row.Integer(2));
                 });
    for (const auto& [place, rowid] : indexed) {
        gathered.Name(place, rowid);
        if (!gathered.IsOffered(place) && !gathered.IsOffered(rowid)) {
            // From the table, which the index may disagree with.
            const std::string id = std::to_string(rowid);
            ReadRows(connection,
                     "SELECT rowid, section, key, value FROM entries NOT INDEXED"
                     "    WHERE rowid = CAST(? AS INTEGER)",
                     {id}, offer);
        }
    }
    return isIndexWhole;
}

// The file's pages with the log's committed frames laid over them, read-only in memory, so that
// SQLite reads the latest commit that the log holds under a header that the pages bear; none when
// SQLite cannot take even that for a store. The image must outlive the connection.
Connection OpenImage(std::string& image) {
    sqlite3* raw = nullptr;
    sqlite3_open(":memory:", &raw);
    Connection connection(raw, sqlite3_close);
    const auto size = static_cast<sqlite3_int64>(image.size());
    // Read-only, so SQLite never writes to the bytes, nor needs them to grow.
    if (!connection ||
        sqlite3_deserialize(raw, "main", reinterpret_cast<unsigned char*>(image.data()), size, size,
                            SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
        return Connection(nullptr, sqlite3_close);
    }
    return connection;
}

// The rows that SQLite reads of the store's image, up to the damage from either end of the table,
// then those that its key index names, read from the table itself; and whatever the pages hold,
// which SQLite cannot reach past a damaged page. Where the log is spoilt, the image holds the
// spoilt frames' pages too, so that nothing SQLite reads is sure.
Gathered::Remains ReadWhatRemains(std::string_view bytes, const StoreLog& log) {
    Gathered gathered;
    std::string imageBytes = StoreImage(bytes, log);
    const Connection image = OpenImage(imageBytes);
    StorePages pages =
        image && IsForeignTable(image.get()) ? StorePages() : ReadStorePages(bytes, log);
    gathered.AddNames(pages.named);
    gathered.AddRows(std::move(pages.rows));
    const bool isIndexWhole = image && ReadThroughSqlite(image.get(), pages, gathered);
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
        fs::remove(StoreFiles::Named(path).journal, ignored);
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

// SQLite would read it into the fresh store that has taken the damaged one's place.
void RemoveDamagedLog(const StoreFiles& files) {
    std::error_code error;
    if (!fs::remove(files.log, error) && error) {
        Fail("{} cannot be removed ({})", files.log.filename().string(), error.message());
    }
    SyncFolder(files.Folder());
}

}  // namespace

void RemoveLeftOverLog(const StoreFiles& files) {
    // A fresh store is in the rollback journal's mode until it is first opened, and bears the mark
    // of the damaged store's log, which SQLite would otherwise read into it.
    const std::string header = BytesOfStoreFile(files.store, store_header::kBytes);
    const bool isFresh = header.size() == store_header::kBytes &&
                         header[store_header::kFormatAt] == store_header::kRollbackFormat &&
                         header[store_header::kFormatAt + 1] == store_header::kRollbackFormat;
    if (isFresh &&
        ReadStoreLog(LogBytesOf(files)).mark == BigEndianAt(header, store_header::kUserVersionAt)) {
        RemoveDamagedLog(files);
    }
}

void RemoveLeftOverFiles(const StoreFiles& files) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(files.Folder(), error)) {
        std::string name = entry.path().filename().string();
        if (name.ends_with(StoreFiles::kJournalSuffix)) {
            name.resize(name.size() - StoreFiles::kJournalSuffix.size());
        }
        if (IsHiddenFileOf(name, files.store)) {
            fs::remove(entry.path(), error);
        }
    }
}

std::optional<std::string> DamageBeforeOpening(const StoreFiles& files) {
    const std::optional<StoreFileBytes> read = ReadStoreFile(files.store, store_header::kBytes);
    const std::string header = read ? read->bytes : "";
    if (!store_header::HasMagic(header)) {
        // SQLite takes an empty file, or one of a byte or so, for a new store and removes its log
        // unread; the log may still hold the entries.
        if (ReadStoreLog(LogBytesOf(files), read ? read->size : 0).HoldsCommits()) {
            return header.empty() ? "it is empty, but its log holds commits"
                                  : "it has no store's header, but its log holds commits";
        }
        if (header.empty()) {
            return std::nullopt;
        }
        throw NoStore(fmt::format("{} has no store's header", files.store.filename().string()));
    }
    if (!header.starts_with(store_header::kMagic)) {
        return "its header is spoilt";
    }
    if (header.size() < store_header::kBytes) {
        return std::nullopt;
    }
    // SQLite reads the missing end of a page as zeros.
    const std::optional<uint32_t> pageSize = store_header::StatedPageSize(header);
    if (pageSize && read->size % *pageSize != 0) {
        return fmt::format("it is cut short within a page, at {} bytes", read->size);
    }
    // SQLite would take a store for one it may only read, without a word.
    const auto writing = static_cast<uint8_t>(header[store_header::kFormatAt]);
    const auto reading = static_cast<uint8_t>(header[store_header::kFormatAt + 1]);
    if (writing != reading ||
        (writing != store_header::kRollbackFormat && writing != store_header::kLogFormat)) {
        return fmt::format("its header names the journal formats {} and {}", int{writing},
                           int{reading});
    }
    return std::nullopt;
}

std::optional<std::string> BeginAndCheck(sqlite3* connection, const StoreFiles& files) {
    try {
        Execute(connection, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;");
    } catch (const Failure& error) {
        const int code = sqlite3_errcode(connection);
        if (IsReadFailure(code)) {
            FailUnreadable(files, error.what());
        }
        // A store cut short, or longer than its header says, or with a field of its header spoilt.
        if (code == SQLITE_CORRUPT ||
            (code == SQLITE_NOTADB &&
             store_header::HasMagic(BytesOfStoreFile(files.store, store_header::kMagic.size())))) {
            return error.what();
        }
        throw;
    }
    // Locked now, and with a store's header: whatever fails from here on is damage, but a read.
    try {
        // The whole check, since a quick one leaves indexes that disagree with their table.
        Statement check(connection, "PRAGMA integrity_check(1)");
        if (check.Run() && check.Column(0) != "ok") {
            if (IsReadFailureVerdict(check.Column(0))) {
                FailUnreadable(files, OneLine(check.Column(0)));
            }
            return OneLine(check.Column(0));
        }
        if (const std::optional<std::string> columns = ColumnsOf(connection);
            columns && *columns != kHealthyColumns) {
            return fmt::format("its table has the columns {}", Trimmed(*columns));
        }
        // SQLite ignores a log whose header is spoilt, and stops at a spoilt frame, knowing
        // nothing of the commits after.
        return ReadStoreLog(LogBytesOf(files)).Damage();
    } catch (const Unreadable&) {
        throw;
    } catch (const Failure& error) {
        if (IsReadFailure(sqlite3_errcode(connection))) {
            FailUnreadable(files, error.what());
        }
        return error.what();
    }
}

Database::Salvage SalvageStore(Connection& damaged, const StoreFiles& files, std::string damage) {
    Database::Salvage salvage{.damage = std::move(damage)};
    const std::string bytes = BytesOfStoreFile(files.store);
    const std::string log = LogBytesOf(files);
    salvage.copy = CopyAside(files.store, bytes, log).filename().string();
    const StoreLog logged = ReadStoreLog(log, bytes.size());
    const Gathered::Remains remains = ReadWhatRemains(bytes, logged);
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
    const fs::path fresh =
        WriteFreshStore(files.store, remains.rows, salvage.HasLoss(), logged.mark);
    // It was opened never to write its log into the file, nor to remove it.
    damaged.reset();
    // Over the file that a link names, so that the link stays.
    RenameOver(fresh, files.store);
    // Until it is gone, the fresh store's mark tells the next start to take it away.
    RemoveDamagedLog(files);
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
