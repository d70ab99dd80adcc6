#include "engine/storage/store_pages.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "engine/storage/big_endian.h"
#include "engine/storage/store_header.h"
#include "engine/storage/store_log.h"

namespace marrowfen {
namespace {

using Place = StorePages::Place;

constexpr uint32_t kUsualPage = 4096;
constexpr uint32_t kSmallestUsable = 480;

// B-tree pages, and the freelist's trunk pages.
constexpr uint8_t kTableLeaf = 0x0D;
constexpr uint8_t kTableInterior = 0x05;
constexpr uint8_t kIndexLeaf = 0x0A;
constexpr uint8_t kIndexInterior = 0x02;
constexpr size_t kNumberBytes = 4;
constexpr size_t kTrunkLeafCountAt = 4;
constexpr size_t kTrunkLeavesAt = 8;
constexpr size_t kCellCountAt = 3;
constexpr size_t kContentStartAt = 5;
constexpr size_t kLeafHeaderBytes = 8;
constexpr size_t kInteriorHeaderBytes = 12;
constexpr size_t kPointerBytes = 2;

// Records.
constexpr size_t kLongestVarint = 9;
constexpr uint64_t kSmallestTextType = 13;
// How many times over the input's bytes the cells may gather.
constexpr uint64_t kGatherAllowance = 4;
// Longer than any section or key the game writes, so that stray bytes seldom pass for one.
constexpr uint64_t kLongestName = 1024;

// Reads forward through bytes, and says so when they run out.
class ByteCursor {
public:
    explicit ByteCursor(std::string_view bytes, size_t at = 0) : _bytes(bytes), _at(at) {}

    size_t At() const { return _at; }

    // Seven bits a byte, high bits first, with all eight bits of a ninth byte.
    std::optional<uint64_t> Varint() {
        uint64_t value = 0;
        for (size_t length = 1; _at < _bytes.size(); ++length) {
            const auto byte = static_cast<uint8_t>(_bytes[_at++]);
            if (length == kLongestVarint) {
                return value << 8 | byte;
            }
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) {
                return value;
            }
        }
        return std::nullopt;
    }

    std::optional<uint32_t> Number() {
        if (_bytes.size() - _at < kNumberBytes) {
            return std::nullopt;
        }
        _at += kNumberBytes;
        return BigEndianAt(_bytes, _at - kNumberBytes);
    }

    std::optional<std::string_view> Take(uint64_t count) {
        if (count > _bytes.size() - _at) {
            return std::nullopt;
        }
        _at += count;
        return _bytes.substr(_at - count, count);
    }

private:
    std::string_view _bytes;
    size_t _at;
};

// A payload: its part on the cell's page, then its overflow chain for as long as the chain holds.
struct Payload {
    std::string bytes;
    bool isWhole = false;
    // Some of it lies on a page whose newest bytes the log may not have kept whole, or on one
    // that is no overflow page at all.
    bool isDoubtful = false;
    // The overflow pages it went through, in order.
    std::vector<uint32_t> chain;
};

// How much of a payload the format keeps on the cell's own page, as the kind of tree bounds it.
struct LocalBounds {
    uint64_t most;
    uint64_t least;
    uint64_t perOverflowPage;

    static LocalBounds OfTable(uint64_t usable) {
        return {usable - 35, Least(usable), usable - kNumberBytes};
    }
    static LocalBounds OfIndex(uint64_t usable) {
        return {(usable - 12) * 64 / 255 - 23, Least(usable), usable - kNumberBytes};
    }

    // A payload that overflows fills its last overflow page, unless that leaves too much here.
    uint64_t Of(uint64_t payload) const {
        if (payload <= most) {
            return payload;
        }
        const uint64_t spread = least + (payload - least) % perOverflowPage;
        return spread <= most ? spread : least;
    }

private:
    static uint64_t Least(uint64_t usable) { return (usable - 12) * 32 / 255 - 23; }
};

bool IsTreePageKind(uint8_t kind) {
    return kind == kTableLeaf || kind == kTableInterior || kind == kIndexLeaf ||
           kind == kIndexInterior;
}

// How the file's pages are laid out. The game always writes pages of 4096 bytes, all of them
// usable, but the header that says so may be spoilt like any other byte.
struct Geometry {
    uint32_t pageSize = kUsualPage;
    uint32_t usable = kUsualPage;

    bool operator<(const Geometry& other) const {
        return std::tie(pageSize, usable) < std::tie(other.pageSize, other.usable);
    }
};

// SQLite lays a page's cells from the end of its usable bytes down, so the topmost cell or free
// block of a page of the trees ends exactly there: each such page votes for the geometry under
// which it does. A page read at the wrong size is cut off above its cells, or leaves them far
// below its end.
class GeometryVote {
public:
    void Count(std::string_view page, size_t headerAt, uint32_t pageSize) {
        if (page.size() != pageSize || headerAt >= page.size()) {
            return;
        }
        const auto kind = static_cast<uint8_t>(page[headerAt]);
        if (!IsTreePageKind(kind)) {
            return;
        }
        const bool isInterior = kind == kTableInterior || kind == kIndexInterior;
        const size_t arrayAt = headerAt + (isInterior ? kInteriorHeaderBytes : kLeafHeaderBytes);
        const uint32_t count = BigEndianAt(page, headerAt + kCellCountAt, 2);
        const size_t arrayEnd = arrayAt + count * kPointerBytes;
        if (count == 0 || arrayEnd > page.size()) {
            return;
        }
        size_t topCell = 0;
        for (size_t i = 0; i < count; ++i) {
            const size_t at = BigEndianAt(page, arrayAt + i * kPointerBytes, kPointerBytes);
            if (at < arrayEnd || at >= page.size()) {
                return;
            }
            topCell = std::max(topCell, at);
        }
        // Free blocks are chained in the order of their offsets.
        size_t topFree = 0;
        size_t topFreeEnd = 0;
        for (size_t at = BigEndianAt(page, headerAt + 1, 2); at != 0;) {
            if (at <= topFree || at < arrayEnd || page.size() - at < 2 * kPointerBytes) {
                return;
            }
            topFree = at;
            topFreeEnd = at + BigEndianAt(page, at + kPointerBytes, kPointerBytes);
            at = BigEndianAt(page, at, kPointerBytes);
        }
        const auto endUnder = [&](uint32_t usable) {
            return topFree > topCell ? topFreeEnd : CellEnd(page, topCell, kind, usable);
        };
        const uint32_t leastUsable = std::max(kSmallestUsable, pageSize - kMostReserved);
        // Only a payload that overflows ends elsewhere under each usable size.
        if (const size_t end = endUnder(pageSize); end == endUnder(leastUsable)) {
            if (end >= leastUsable && end <= pageSize) {
                ++_votes[{pageSize, static_cast<uint32_t>(end)}];
            }
            return;
        }
        for (uint32_t usable = pageSize; usable >= leastUsable; --usable) {
            if (endUnder(usable) == usable) {
                ++_votes[{pageSize, usable}];
            }
        }
    }

    // The geometry most pages bear; where none bears one, or they are even, the preferred.
    Geometry Best(Geometry preferred) const {
        Geometry best = preferred;
        int most = Votes(preferred);
        for (const auto& [geometry, votes] : _votes) {
            if (votes > most) {
                best = geometry;
                most = votes;
            }
        }
        return best;
    }

private:
    static constexpr uint32_t kMostReserved = 255;

    int Votes(Geometry geometry) const {
        const auto found = _votes.find(geometry);
        return found == _votes.end() ? 0 : found->second;
    }

    // Where the cell at `at` ends under that usable size, which says how much of its payload
    // stays on the page; 0 when it cannot be read.
    static size_t CellEnd(std::string_view page, size_t at, uint8_t kind, uint32_t usable) {
        ByteCursor cursor(page, at);
        if ((kind == kTableInterior || kind == kIndexInterior) && !cursor.Number()) {
            return 0;
        }
        const std::optional<uint64_t> size = cursor.Varint();
        if (!size) {
            return 0;
        }
        if (kind == kTableInterior) {
            return cursor.At();
        }
        if (kind == kTableLeaf && !cursor.Varint()) {
            return 0;
        }
        const LocalBounds bounds =
            kind == kTableLeaf ? LocalBounds::OfTable(usable) : LocalBounds::OfIndex(usable);
        const uint64_t local = bounds.Of(*size);
        return cursor.At() + local + (local < *size ? kNumberBytes : 0);
    }

    std::map<Geometry, int> _votes;
};

// The store's pages as they now stand: the log's committed images over the file's bytes.
class StoreView {
public:
    StoreView(std::string_view store, const StoreLog& log)
        : _store(store),
          _log(log),
          _geometry(GeometryOf(store, log)),
          _gatherable(kGatherAllowance * (store.size() + log.images.size() * log.pageSize)) {}

    uint32_t PageSize() const { return _geometry.pageSize; }
    // The bytes of a page that cells and overflow content may use.
    uint32_t Usable() const { return _geometry.usable; }

    bool IsLogSpoilt() const { return _log.isFrameSpoilt; }
    // A page whose newest bytes a spoilt frame of the log held: its cells give names, never rows.
    bool IsDoubtful(uint32_t number) const { return _log.IsDoubtful(number); }

    // Shorter than a page where the file was cut short, and empty where it has none of it.
    std::string_view Page(uint32_t number) const {
        return PageOf(_store, _log, PageSize(), number);
    }

    // Every page that has bytes, in order.
    std::vector<uint32_t> Numbers() const {
        const auto inFile = static_cast<uint32_t>((_store.size() + PageSize() - 1) / PageSize());
        std::vector<uint32_t> numbers;
        for (uint32_t number = 1; number <= inFile; ++number) {
            numbers.push_back(number);
        }
        for (const auto& [number, image] : _log.images) {
            if (number > inFile) {
                numbers.push_back(number);
            }
        }
        std::sort(numbers.begin() + inFile, numbers.end());
        return numbers;
    }

    // The payload's first `length` bytes: its part on the cell's page, then its overflow chain,
    // which leaves them short where it leaves the pages, comes back on itself or ends early.
    Payload Gather(std::string_view local, uint32_t firstOverflow, uint64_t length) {
        Payload payload;
        if (!Spend(std::min<uint64_t>(local.size(), length))) {
            return payload;
        }
        payload.bytes = local.substr(0, length);
        std::unordered_set<uint32_t> visited;
        const uint64_t perPage = Usable() - kNumberBytes;
        for (uint32_t next = firstOverflow; payload.bytes.size() < length;) {
            const std::string_view page = Page(next).substr(0, Usable());
            const uint64_t wanted = std::min(length - payload.bytes.size(), perPage);
            if (page.size() < kNumberBytes + wanted || !visited.insert(next).second ||
                !Spend(wanted)) {
                return payload;
            }
            payload.isDoubtful = payload.isDoubtful || IsDoubtful(next) || IsTreePage(page);
            payload.chain.push_back(next);
            payload.bytes.append(page.substr(kNumberBytes, wanted));
            next = BigEndianAt(page, 0);
        }
        payload.isWhole = true;
        return payload;
    }

private:
    static std::string_view PageOf(std::string_view store, const StoreLog& log, uint32_t pageSize,
                                   uint32_t number) {
        if (pageSize == log.pageSize) {
            if (const auto logged = log.images.find(number); logged != log.images.end()) {
                return logged->second;
            }
        }
        const uint64_t at = (static_cast<uint64_t>(number) - 1) * pageSize;
        return number == 0 || at >= store.size() ? std::string_view() : store.substr(at, pageSize);
    }

    // The log's page size is checksummed, where the file's is not; the usable size is the one
    // that the pages bear.
    static Geometry GeometryOf(std::string_view store, const StoreLog& log) {
        Geometry stated{.pageSize = log.pageSize != 0
                                        ? log.pageSize
                                        : store_header::StatedPageSize(store).value_or(kUsualPage)};
        const uint32_t reserved = BigEndianAt(store, store_header::kReservedAt, 1);
        stated.usable = stated.pageSize - reserved >= kSmallestUsable ? stated.pageSize - reserved
                                                                      : stated.pageSize;
        GeometryVote vote;
        for (const uint32_t pageSize : kPageSizes) {
            if (log.pageSize != 0 && pageSize != log.pageSize) {
                continue;
            }
            const uint64_t inFile = (store.size() + pageSize - 1) / pageSize;
            for (uint32_t number = 1; number <= inFile; ++number) {
                vote.Count(PageOf(store, log, pageSize, number),
                           number == 1 ? store_header::kBytes : 0, pageSize);
            }
        }
        return vote.Best(stated);
    }

    // An overflow page begins with the next one's number, whose first byte is 0 in any store
    // under 128 GB, where a page of the trees begins with its kind.
    static bool IsTreePage(std::string_view page) {
        return IsTreePageKind(static_cast<uint8_t>(page[0]));
    }

    // Cells made up to share one long chain, or to overlap by the hundred, could have the bytes
    // gathered grow as the square of the input's; a real store's cells gather each byte once.
    bool Spend(uint64_t bytes) {
        if (bytes > _gatherable) {
            return false;
        }
        _gatherable -= bytes;
        return true;
    }

    std::string_view _store;
    const StoreLog& _log;
    Geometry _geometry;
    uint64_t _gatherable = 0;
};

// Pages on the freelist, whose bytes are no part of the store now. A chain of trunk pages lists
// them. A page that no trunk could be (one that counts more leaves than it holds, or names a page
// beyond the store's) ends it, since a spoilt number in the header or a trunk may lead anywhere,
// and reading a page for nothing costs less than passing over one that holds rows.
std::unordered_set<uint32_t> FreePages(const StoreView& view) {
    std::unordered_set<uint32_t> free;
    const std::vector<uint32_t> numbers = view.Numbers();
    const uint32_t last = numbers.empty() ? 0 : numbers.back();
    // Page 1 is never free.
    const auto isPage = [last](uint32_t number) { return number > 1 && number <= last; };
    const uint32_t mostLeaves = view.Usable() / kNumberBytes - kTrunkLeavesAt / kNumberBytes;
    for (uint32_t trunk = BigEndianAt(view.Page(1), store_header::kFirstTrunkAt); isPage(trunk);) {
        const std::string_view page = view.Page(trunk);
        const uint32_t next = BigEndianAt(page, 0);
        const uint32_t leaves = BigEndianAt(page, kTrunkLeafCountAt);
        if (page.size() < kTrunkLeavesAt + size_t{leaves} * kNumberBytes || leaves > mostLeaves ||
            (next != 0 && !isPage(next)) || free.contains(trunk)) {
            break;
        }
        std::vector<uint32_t> listed{trunk};
        for (uint32_t i = 0; i < leaves; ++i) {
            listed.push_back(BigEndianAt(page, kTrunkLeavesAt + i * kNumberBytes));
        }
        if (!std::ranges::all_of(listed, isPage)) {
            break;
        }
        free.insert(listed.begin(), listed.end());
        trunk = next;
    }
    return free;
}

std::optional<uint64_t> TextBytes(uint64_t type) {
    if (type < kSmallestTextType || type % 2 == 0) {
        return std::nullopt;
    }
    return (type - kSmallestTextType) / 2;
}

std::optional<uint64_t> IntegerBytes(uint64_t type) {
    constexpr std::array<uint64_t, 7> kBytes{0, 1, 2, 3, 4, 6, 8};
    if (type >= 1 && type < kBytes.size()) {
        return kBytes[type];
    }
    // The constants 0 and 1 take no bytes.
    if (type == 8 || type == 9) {
        return 0;
    }
    return std::nullopt;
}

// A cell that decodes exactly as a record of a section, a key and one column more, as far as its
// own page holds it: the entries table's, or its key index's.
struct LocalCell {
    bool isRow = false;
    int64_t rowid = 0;
    // The whole payload's size, of which `local` is on the page and the rest on overflow pages.
    uint64_t size = 0;
    std::string_view local;
    uint32_t firstOverflow = 0;
    uint64_t headerBytes = 0;
    uint64_t sectionBytes = 0;
    uint64_t keyBytes = 0;
    // The last column's type: the index's is the rowid of the row it points at.
    uint64_t lastType = 0;
    // Its bytes on the page.
    size_t start = 0;
    size_t end = 0;
};

// Exactly or not at all: the three columns' types fill the header's stated size, and the columns
// the payload. The table's last column is text, the index's the row's integer key.
bool ReadRecordHeader(LocalCell& cell) {
    ByteCursor header(cell.local);
    const std::optional<uint64_t> headerBytes = header.Varint();
    const std::array<std::optional<uint64_t>, 3> types{header.Varint(), header.Varint(),
                                                       header.Varint()};
    if (!headerBytes || header.At() != *headerBytes || !types[0] || !types[1] || !types[2]) {
        return false;
    }
    const std::optional<uint64_t> sectionBytes = TextBytes(*types[0]);
    const std::optional<uint64_t> keyBytes = TextBytes(*types[1]);
    const std::optional<uint64_t> lastBytes =
        cell.isRow ? TextBytes(*types[2]) : IntegerBytes(*types[2]);
    if (!sectionBytes || !keyBytes || !lastBytes || *sectionBytes > kLongestName ||
        *keyBytes > kLongestName) {
        return false;
    }
    cell.headerBytes = *headerBytes;
    cell.sectionBytes = *sectionBytes;
    cell.keyBytes = *keyBytes;
    cell.lastType = *types[2];
    const uint64_t namesEnd = *headerBytes + *sectionBytes + *keyBytes;
    return namesEnd <= cell.size && cell.size - namesEnd == *lastBytes;
}

// What the pages have given so far: every whole row, the stale ones of a place among them. Two
// rows whose overflow chains meet cannot both be whole, and neither can be told for the one that
// is: a spoilt page number has led one into the other's.
class Findings {
public:
    void AddName(Place place, int64_t rowid) { _named[std::move(place)].insert(rowid); }

    void AddRow(int64_t rowid, Place place, std::string value, const Payload& payload,
                bool isDoubtful) {
        _named[place].insert(rowid);
        for (const uint32_t page : payload.chain) {
            _chainUsers[page].emplace(place, rowid);
        }
        _rows.push_back({.row = {.rowid = rowid,
                                 .section = std::move(place.first),
                                 .key = std::move(place.second),
                                 .value = std::move(value),
                                 .isDoubtful = isDoubtful},
                         .chain = payload.chain});
    }

    StorePages Result() && {
        StorePages pages{.named = std::move(_named)};
        for (Found& found : _rows) {
            found.row.isDoubtful =
                found.row.isDoubtful || std::ranges::any_of(found.chain, [this](uint32_t page) {
                    return _chainUsers[page].size() > 1;
                });
            pages.rows.push_back(std::move(found.row));
        }
        return pages;
    }

private:
    struct Found {
        StorePages::Row row;
        std::vector<uint32_t> chain;
    };

    std::vector<Found> _rows;
    std::map<Place, std::set<int64_t>> _named;
    std::unordered_map<uint32_t, std::set<std::pair<Place, int64_t>>> _chainUsers;
};

// The cells of one page of the table's leaves or of the index. Those that its pointer array points
// at come first, beyond its stated count too while they decode. Then every other offset of the
// content area is tried, for a page whose header or array is spoilt; what overlaps a pointed cell
// is passed over, since short records side by side can pass for another.
class PageReader {
public:
    PageReader(StoreView& view, uint32_t number, size_t headerAt, Findings& findings)
        : _view(view),
          _page(view.Page(number).substr(0, view.Usable())),
          _isDoubtful(view.IsDoubtful(number)),
          _headerAt(headerAt),
          _kind(static_cast<uint8_t>(_page[headerAt])),
          _arrayAt(headerAt + (_kind == kIndexInterior ? kInteriorHeaderBytes : kLeafHeaderBytes)),
          _count(BigEndianAt(_page, headerAt + kCellCountAt, 2)),
          _cellsFrom(ContentStart()),
          _findings(findings) {}

    void Read() {
        if (_kind != kTableLeaf && _kind != kIndexLeaf && _kind != kIndexInterior) {
            return;
        }
        ReadPointed();
        CountClaims();
        for (size_t at = _cellsFrom; at < _page.size(); ++at) {
            if (const std::optional<LocalCell> cell = Decode(at);
                cell && !IsClaimed(at, cell->end)) {
                Take(*cell);
            }
        }
    }

private:
    // Between the pointer array and the content area lie stale bytes of cells that were moved, so
    // only a header that does not make sense sends the search below its content area.
    size_t ContentStart() const {
        const uint32_t stored = BigEndianAt(_page, _headerAt + kContentStartAt, 2);
        const size_t start = stored == 0 ? kPageSizes.back() : stored;
        const bool isSound = _arrayAt + _count * kPointerBytes <= start && start <= _view.Usable();
        return isSound ? start : _headerAt;
    }

    void ReadPointed() {
        for (size_t i = 0; _arrayAt + (i + 1) * kPointerBytes <= _page.size(); ++i) {
            const size_t at = BigEndianAt(_page, _arrayAt + i * kPointerBytes, kPointerBytes);
            const bool isCounted = i < _count;
            const std::optional<LocalCell> cell =
                isCounted || at >= _cellsFrom ? Decode(at) : std::nullopt;
            if (cell) {
                _claims.emplace_back(cell->start, cell->end);
                Take(*cell);
            } else if (!isCounted) {
                return;
            }
        }
    }

    std::optional<LocalCell> Decode(size_t at) const {
        if (at < _headerAt || at >= _page.size()) {
            return std::nullopt;
        }
        ByteCursor cursor(_page, at);
        if (_kind == kIndexInterior && !cursor.Number()) {
            return std::nullopt;
        }
        LocalCell cell{.isRow = _kind == kTableLeaf, .start = at};
        const std::optional<uint64_t> size = cursor.Varint();
        const std::optional<uint64_t> rowid =
            cell.isRow ? cursor.Varint() : std::optional<uint64_t>(0);
        if (!size || !rowid) {
            return std::nullopt;
        }
        cell.size = *size;
        cell.rowid = static_cast<int64_t>(*rowid);
        const uint64_t usable = _view.Usable();
        const LocalBounds bounds =
            cell.isRow ? LocalBounds::OfTable(usable) : LocalBounds::OfIndex(usable);
        const uint64_t localBytes = bounds.Of(cell.size);
        const std::optional<std::string_view> local = cursor.Take(localBytes);
        if (!local) {
            return std::nullopt;
        }
        cell.local = *local;
        if (!ReadRecordHeader(cell)) {
            return std::nullopt;
        }
        if (localBytes < cell.size) {
            const std::optional<uint32_t> firstOverflow = cursor.Number();
            if (!firstOverflow) {
                return std::nullopt;
            }
            cell.firstOverflow = *firstOverflow;
        }
        cell.end = cursor.At();
        return cell;
    }

    void CountClaims() {
        std::vector<int> opened(_page.size() + 1);
        for (const auto& [start, end] : _claims) {
            ++opened[start];
            --opened[end];
        }
        _claimedBefore.assign(_page.size() + 1, 0);
        int depth = 0;
        for (size_t at = 0; at < _page.size(); ++at) {
            depth += opened[at];
            _claimedBefore[at + 1] = _claimedBefore[at] + (depth > 0 ? 1 : 0);
        }
    }

    bool IsClaimed(size_t from, size_t to) const {
        return _claimedBefore[to] != _claimedBefore[from];
    }

    // A row when its payload is whole; a place named by it when at least the names are there.
    void Take(const LocalCell& cell) {
        const uint64_t namesEnd = cell.headerBytes + cell.sectionBytes + cell.keyBytes;
        const Payload payload = _view.Gather(cell.local, cell.firstOverflow, cell.size);
        if (payload.bytes.size() < namesEnd) {
            return;
        }
        Place place(payload.bytes.substr(cell.headerBytes, cell.sectionBytes),
                    payload.bytes.substr(cell.headerBytes + cell.sectionBytes, cell.keyBytes));
        if (!cell.isRow) {
            if (payload.isWhole) {
                _findings.AddName(std::move(place), RowidOf(cell, payload.bytes.substr(namesEnd)));
            }
        } else if (payload.isWhole) {
            _findings.AddRow(cell.rowid, std::move(place), payload.bytes.substr(namesEnd), payload,
                             _isDoubtful || payload.isDoubtful);
        } else {
            _findings.AddName(std::move(place), cell.rowid);
        }
    }

    // An index record's last column: a big-endian integer of as many bytes as its type says, or
    // one of the constants 0 and 1.
    static int64_t RowidOf(const LocalCell& cell, std::string_view bytes) {
        constexpr uint64_t kZero = 8;
        constexpr uint64_t kOne = 9;
        if (cell.lastType == kZero || cell.lastType == kOne) {
            return cell.lastType == kOne ? 1 : 0;
        }
        uint64_t value = bytes.empty() || static_cast<uint8_t>(bytes[0]) < 0x80 ? 0 : ~uint64_t{0};
        for (const char byte : bytes) {
            value = value << 8U | static_cast<uint8_t>(byte);
        }
        return static_cast<int64_t>(value);
    }

    StoreView& _view;
    std::string_view _page;
    bool _isDoubtful;
    size_t _headerAt;
    uint8_t _kind;
    size_t _arrayAt;
    uint32_t _count;
    size_t _cellsFrom;
    Findings& _findings;
    // The bytes of the cells that the pointer array points at, and how many of them lie before
    // each offset.
    std::vector<std::pair<size_t, size_t>> _claims;
    std::vector<uint32_t> _claimedBefore;
};

}  // namespace

StorePages ReadStorePages(std::string_view store, const StoreLog& log) {
    StoreView view(store, log);
    const std::unordered_set<uint32_t> free = FreePages(view);
    Findings findings;
    for (const uint32_t number : view.Numbers()) {
        const size_t headerAt = number == 1 ? store_header::kBytes : 0;
        const std::string_view page = view.Page(number).substr(0, view.Usable());
        if (!free.contains(number) && page.size() > headerAt) {
            PageReader(view, number, headerAt, findings).Read();
        }
    }
    StorePages pages = std::move(findings).Result();
    pages.isLogSpoilt = view.IsLogSpoilt();
    return pages;
}

std::string StoreImage(std::string_view store, const StoreLog& log) {
    const StoreView view(store, log);
    const std::vector<uint32_t> numbers = view.Numbers();
    const uint32_t pageSize = view.PageSize();
    std::string image;
    // A page cut short would read as one that ends in zeros: SQLite is given none of it, and the
    // last page not even as zeros, so that it finds nothing to read there.
    uint32_t last = numbers.empty() ? 0 : numbers.back();
    if (last > 0 && view.Page(last).size() < pageSize) {
        --last;
    }
    image.reserve(size_t{last} * pageSize);
    for (uint32_t number = 1; number <= last; ++number) {
        const std::string_view page = view.Page(number);
        if (page.size() == pageSize) {
            image.append(page);
        } else {
            image.append(pageSize, '\0');
        }
    }
    using namespace store_header;
    if (image.size() < kBytes) {
        return image;
    }
    // What the game's header always holds, but for the geometry that the pages bear; a database
    // size of 0 has SQLite count the pages.
    image.replace(0, kMagic.size(), kMagic);
    PutBigEndian(image, kPageSizeAt, PageSizeField(pageSize), 2);
    image[kFormatAt] = kRollbackFormat;
    image[kFormatAt + 1] = kRollbackFormat;
    image[kReservedAt] = static_cast<char>(pageSize - view.Usable());
    image.replace(kPayloadFractionsAt, kPayloadFractions.size(), kPayloadFractions);
    PutBigEndian(image, kDatabaseSizeAt, 0);
    if (const uint32_t format = BigEndianAt(image, kSchemaFormatAt); format < 1 || format > 4) {
        PutBigEndian(image, kSchemaFormatAt, kSchemaFormat);
    }
    PutBigEndian(image, kLargestRootAt, 0);
    PutBigEndian(image, kTextEncodingAt, kUtf8);
    PutBigEndian(image, kIncrementalVacuumAt, 0);
    return image;
}

}  // namespace marrowfen
