/*
 * Merges whole rows and bare names, gathered in any order, into one outcome for each place. Offers
 * keep the best row so far, and names collect the rowids seen. Finish must come last, as it moves
 * the values out: it settles places that have a row, then tries to fill the others by rowid.
 */
#include "engine/storage/gathered.h"

namespace marrowfen {

void Gathered::Offer(int64_t rowid, const Place& place, std::string value, bool isSure) {
    // Finish relies on this: each offered place has at least one named rowid.
    Name(place, rowid);
    _rowids.try_emplace(rowid, place);
    Offered offered{.rowid = rowid, .value = std::move(value), .isSure = isSure};
    const auto kept = _offers.find(place);
    if (kept == _offers.end()) {
        _offers.emplace(place, std::move(offered));
    } else if (offered.IsBetterThan(kept->second)) {
        // A sure row 5 replaces an unsure row 9; on a tie the first stays.
        kept->second = std::move(offered);
    }
}

void Gathered::AddRows(std::vector<StorePages::Row> rows) {
    for (StorePages::Row& row : rows) {
        Offer(row.rowid, Place(std::move(row.section), std::move(row.key)), std::move(row.value),
              !row.isDoubtful);
    }
}

void Gathered::AddNames(const std::map<Place, std::set<int64_t>>& named) {
    for (const auto& [place, rowids] : named) {
        _named[place].insert(rowids.begin(), rowids.end());
    }
}

Gathered::Remains Gathered::Finish(bool isIncomplete) && {
    Remains remains{.isIncomplete = isIncomplete};
    for (auto& [place, offered] : _offers) {
        // The set is ordered, so its last rowid is the highest. A row kept from 7 with 7 and 12
        // named is older.
        const bool isNewerNamed = *_named.at(place).rbegin() > offered.rowid;
        if (!offered.isSure || isNewerNamed) {
            remains.older.insert(place);
        }
        remains.rows.emplace(place, std::move(offered.value));
    }
    for (const auto& [place, rowids] : _named) {
        if (_offers.contains(place)) {
            continue;
        }
        for (const int64_t rowid : rowids) {
            const auto other = _rowids.find(rowid);
            if (other != _rowids.end() && !remains.rows.contains(place)) {
                // The place offered under this rowid already has its row from the loop above.
                remains.rows.emplace(place, remains.rows.at(other->second));
                remains.older.insert(place);
                remains.older.insert(other->second);
            }
            if (const auto unplaced = _unplaced.find(rowid);
                unplaced != _unplaced.end() && !remains.rows.contains(place)) {
                remains.rows.emplace(place, unplaced->second);
                remains.older.insert(place);
            }
        }
        if (!remains.rows.contains(place)) {
            remains.unreadable.insert(place);
        }
    }
    return remains;
}

}  // namespace marrowfen
