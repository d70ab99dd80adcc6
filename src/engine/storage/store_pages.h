// The store's entries as its bytes still hold them, read page by page without SQLite, for a
// salvage: SQLite stops at the first damaged page it meets, and cannot see a cell that its page no
// longer counts. Used once, while the damaged file is copied aside and its remains gathered.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marrowfen {

struct StorePages {
    using Place = std::pair<std::string, std::string>;

    // One row of the entries table whose bytes, overflow pages included, are all there.
    struct Row {
        int64_t rowid = 0;
        std::string section;
        std::string key;
        std::string value;
    };

    // Whole rows, at most one for each place: where a place has several, the highest rowid, which
    // the latest write gave it.
    std::vector<Row> rows;
    // Whole rows, of places that have none in `rows`, on pages whose newest bytes a spoilt frame of
    // the log held or may have held, or whose overflow chain meets another's or runs through a
    // page of the trees: they may be older than the latest write, or changed.
    std::vector<Row> doubtfulRows;
    // Every place that any cell of the table or of its key index names, whole or not: those of
    // `rows`, and those whose values are lost. With each, the rowids that name it: a table cell
    // gives its own, an index record the row it points at, so that a spoilt key in the index can
    // be told from a lost row.
    std::map<Place, std::set<int64_t>> named;
    // The log has a spoilt frame before later commits, so SQLite reads an earlier state of the
    // store than the log holds, and only the rows gathered here are the latest.
    bool isLogSpoilt = false;
};

// `store` is the file's bytes, `log` those of its write-ahead log (may be empty); the log's
// committed pages stand in for the file's. Never fails: what cannot be made out is passed over.
StorePages ReadStorePages(std::string_view store, std::string_view log);

// What tells this log from any other, since each draws its salts anew; none for bytes that are no
// log, or one that never began.
std::optional<uint32_t> MarkOfLog(std::string_view log);

// Whether the log holds a commit that counts.
bool HoldsCommits(std::string_view log);

// Whether a frame of the log is spoilt while later ones, and a commit among them, are whole: SQLite
// would stop at it and go back to an earlier commit without a word.
bool IsLogSpoilt(std::string_view log);

}  // namespace marrowfen
