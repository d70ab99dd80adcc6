// The store's write-ahead log as its bytes hold it, read without SQLite, both to check it before
// the store is opened and for a salvage. SQLite ignores the whole log when its header is spoilt,
// and stops at the first spoilt frame; this reads on wherever the frames' own checksums still hold.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/storage/store_header.h"

namespace marrowfen {

struct StoreLog {
    // The size of its frames' pages; 0 when it holds no frames of a run.
    uint32_t pageSize = 0;
    // For each page, the image that its last committed frame gives.
    std::unordered_map<uint32_t, std::string_view> images;
    // Its header fails, or names another page size or byte order than its frames bear, while the
    // frames behind it are whole.
    bool isHeaderSpoilt = false;
    // A frame fails before a later commit that holds.
    bool isFrameSpoilt = false;
    // What tells this log from any other, since each run of it draws its salts anew.
    std::optional<uint32_t> mark;

    bool HoldsCommits() const { return !images.empty(); }
    // Whether the newest bytes of a page were in a spoilt frame, or may have been.
    bool IsDoubtful(uint32_t page) const {
        return doubtful.contains(page) || (isAllDoubtful && !rewritten.contains(page));
    }
    // What SQLite would pass over without a word, going back to an earlier commit or to none.
    std::optional<std::string> Damage() const;

    // The pages that spoilt frames stood for; every page that no later frame rewrote, when a
    // spoilt frame cannot even say which page it stood for.
    std::unordered_set<uint32_t> doubtful;
    bool isAllDoubtful = false;
    std::unordered_set<uint32_t> rewritten;
};

// Never fails: a log of any length or content gives what of it holds, and nothing else. The size
// of the store's file, where it is known, bounds the pages that a frame no checksum vouches for may
// claim, with the log's own whole commits and frames.
StoreLog ReadStoreLog(std::string_view log, uint64_t storeBytes = 0);

}  // namespace marrowfen
