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

#include "engine/storage/store_log.h"

namespace marrowfen {

struct StorePages {
    using Place = std::pair<std::string, std::string>;

    // One row of the entries table whose bytes, overflow pages included, are all there.
    struct Row {
        int64_t rowid = 0;
        std::string section;
        std::string key;
        std::string value;
        // On a page whose newest bytes a spoilt frame of the log held or may have held, or with an
        // overflow chain that meets another's or runs through a page of the trees: it may be
        // older than the latest write, or changed.
        bool isDoubtful = false;
    };

    // Every whole row that a cell gives, stale cells of a place among them: the latest write gave
    // a place its highest rowid.
    std::vector<Row> rows;
    // Every place that any cell of the table or of its key index names, whole or not. With each,
    // the rowids that name it: a table cell gives its own, an index record the row it points at,
    // so that a spoilt key in the index can be told from a lost row.
    std::map<Place, std::set<int64_t>> named;
    // The log has a spoilt frame before later commits, so SQLite reads an earlier state of the
    // store than the log holds, and only the rows gathered here are the latest.
    bool isLogSpoilt = false;
};

// `store` is the file's bytes, `log` what its write-ahead log holds, whose bytes must outlive the
// call; the log's committed pages stand in for the file's, and the pages are read at the size and
// usable size that they bear, whatever the header says. Never fails: what cannot be made out is
// passed over.
StorePages ReadStorePages(std::string_view store, const StoreLog& log);

// The same pages, whole pages end to end under a header that says what they bear and what the
// game's stores always hold, for SQLite to read as a store in the rollback journal's mode.
std::string StoreImage(std::string_view store, const StoreLog& log);

}  // namespace marrowfen
