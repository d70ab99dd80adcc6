// What a salvage keeps of a damaged store's entries, from each way of reading it, merged by one
// rule. For each place it keeps the newest whole row that no spoilt byte may have changed, or else
// the newest whole row at all, as older; and as older too a row while the table or its key index
// names a newer rowid of its place, since the latest write gave a place its highest rowid. Lives
// for one salvage.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/store_pages.h"

namespace marrowfen {

class Gathered {
public:
    using Place = std::pair<std::string, std::string>;

    struct Remains {
        std::map<Place, std::string> rows;
        // Of `rows`, those that may be older than the latest write, or changed.
        std::set<Place> older;
        // Named by the table or its key index, but not readable whole.
        std::set<Place> unreadable;
        bool isIncomplete = false;
    };

    // A whole row; not sure where a spoilt byte may lie in what it was read through.
    void Offer(int64_t rowid, const Place& place, std::string value, bool isSure);
    void Name(const Place& place, int64_t rowid) { _named[place].insert(rowid); }
    // A whole row whose own section or key is spoilt: only a place named by its rowid takes it.
    void OfferUnplaced(int64_t rowid, std::string value) {
        _unplaced.emplace(rowid, std::move(value));
    }
    // Every row that the pages give, and every name.
    void AddRows(std::vector<StorePages::Row> rows);
    void AddNames(const std::map<Place, std::set<int64_t>>& named);

    bool IsOffered(const Place& place) const { return _offers.contains(place); }
    bool IsOffered(int64_t rowid) const { return _rowids.contains(rowid); }

    // Once all is gathered. Where the table and its key index give one row two keys, one of them
    // is spoilt and nothing tells which: the row is kept under both, as older.
    Remains Finish(bool isIncomplete) &&;

private:
    struct Offered {
        int64_t rowid = 0;
        std::string value;
        bool isSure = false;

        // The one to keep of two.
        bool IsBetterThan(const Offered& other) const {
            return isSure != other.isSure ? isSure : rowid > other.rowid;
        }
    };

    std::map<Place, Offered> _offers;
    // The place of each row offered, by its rowid.
    std::map<int64_t, Place> _rowids;
    std::map<int64_t, std::string> _unplaced;
    std::map<Place, std::set<int64_t>> _named;
};

}  // namespace marrowfen
