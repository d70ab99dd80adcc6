#include "engine/storage/store_pages.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace marrowfen {
namespace {

using Place = StorePages::Place;

// The file's header, at the start of page 1.
constexpr size_t kFileHeaderBytes = 100;
constexpr size_t kPageSizeAt = 16;
constexpr size_t kReservedAt = 20;
constexpr size_t kFirstTrunkAt = 32;
// Two bytes cannot hold the largest page size, so it is stored as 1.
constexpr uint32_t kLargestPageMark = 1;
constexpr uint32_t kSmallestPage = 512;
constexpr uint32_t kLargestPage = 65536;
constexpr uint32_t kUsualPage = 4096;
constexpr uint32_t kSmallestUsable = 480;

// The write-ahead log. The magic number's low bit chooses big-endian words for its checksums.
constexpr uint32_t kLogMagic = 0x377f0682;
constexpr size_t kLogPageSizeAt = 8;
constexpr size_t kLogSaltsAt = 16;
constexpr size_t kLogChecksumAt = 24;
constexpr size_t kLogHeaderBytes = 32;
constexpr size_t kFrameCommitSizeAt = 4;
constexpr size_t kFrameSaltsAt = 8;
constexpr size_t kFrameChecksumAt = 16;
constexpr size_t kFrameHeaderBytes = 24;
constexpr size_t kSaltBytes = 8;
constexpr size_t kChecksumBytes = 8;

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

// Big-endian, and 0 where the bytes run out: no page, size or count is 0 when it is there.
uint32_t NumberAt(std::string_view bytes, size_t at, size_t width = kNumberBytes) {
    if (at > bytes.size() || bytes.size() - at < width) {
        return 0;
    }
    uint32_t number = 0;
    for (size_t i = 0; i < width; ++i) {
        number = number << 8 | static_cast<uint8_t>(bytes[at + i]);
    }
    return number;
}

bool IsPageSize(uint32_t size) {
    return size >= kSmallestPage && size <= kLargestPage && std::has_single_bit(size);
}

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
        return NumberAt(_bytes, _at - kNumberBytes);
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

// The log's running checksum, over pairs of 32-bit words in the order that its magic number chose.
class LogChecksum {
public:
    explicit LogChecksum(bool isBigEndian) : _isBigEndian(isBigEndian) {}

    // The length is a multiple of eight, as every checksummed part of the log is.
    void Add(std::string_view bytes) {
        for (size_t at = 0; at + 2 * kNumberBytes <= bytes.size(); at += 2 * kNumberBytes) {
            _first += Word(bytes, at) + _second;
            _second += Word(bytes, at + kNumberBytes) + _first;
        }
    }

    bool Matches(std::string_view stored) const {
        return NumberAt(stored, 0) == _first && NumberAt(stored, kNumberBytes) == _second;
    }

    // Goes on from a checksum that the log holds.
    void Restart(std::string_view stored) {
        _first = NumberAt(stored, 0);
        _second = NumberAt(stored, kNumberBytes);
    }

private:
    uint32_t Word(std::string_view bytes, size_t at) const {
        if (_isBigEndian) {
            return NumberAt(bytes, at);
        }
        uint32_t word = 0;
        for (size_t i = kNumberBytes; i > 0; --i) {
            word = word << 8 | static_cast<uint8_t>(bytes[at + i - 1]);
        }
        return word;
    }

    bool _isBigEndian;
    uint32_t _first = 0;
    uint32_t _second = 0;
};

// What a log says: its page size (0 when it is no log) and, for each page, the image that its
// last committed frame gives.
struct LogPages {
    uint32_t pageSize = 0;
    std::unordered_map<uint32_t, std::string_view> images;
    // A frame fails before a later commit that holds: SQLite stops at it, and would go back to an
    // earlier commit without a word.
    bool isSpoilt = false;
    // The pages that spoilt frames stood for, whose newest bytes cannot be trusted; every page
    // that no later frame rewrote, when a spoilt frame cannot even say which it stood for.
    std::unordered_set<uint32_t> doubtful;
    bool isAllDoubtful = false;
    std::unordered_set<uint32_t> rewritten;
};

struct Frame {
    uint32_t page = 0;
    uint32_t sizeAfterCommit = 0;
    std::string_view image;
    // Of the log's present run, by its salts.
    bool isSalted = false;
    bool isWhole = false;
};

// Every frame of the log's present run, each checked against the checksum that the frame before
// it holds, so that frames after a spoilt one are still known for whole.
std::vector<Frame> FramesOf(std::string_view log, uint32_t pageSize, LogChecksum checksum) {
    const std::string_view salts = log.substr(kLogSaltsAt, kSaltBytes);
    std::vector<Frame> frames;
    const size_t frameBytes = kFrameHeaderBytes + pageSize;
    for (size_t at = kLogHeaderBytes; log.size() - at >= frameBytes; at += frameBytes) {
        const std::string_view header = log.substr(at, kFrameHeaderBytes);
        Frame frame{.page = NumberAt(header, 0),
                    .sizeAfterCommit = NumberAt(header, kFrameCommitSizeAt),
                    .image = log.substr(at + kFrameHeaderBytes, pageSize)};
        LogChecksum own = checksum;
        own.Add(header.substr(0, kFrameSaltsAt));
        own.Add(frame.image);
        const std::string_view stored = header.substr(kFrameChecksumAt, kChecksumBytes);
        frame.isSalted = frame.page != 0 && header.substr(kFrameSaltsAt, kSaltBytes) == salts;
        frame.isWhole = frame.isSalted && own.Matches(stored);
        checksum.Restart(stored);
        frames.push_back(frame);
    }
    return frames;
}

// Frames count up to the last whole commit. Where a spoilt frame comes before it, the whole
// frames still count, and the pages of the spoilt ones are doubtful.
LogPages CommittedPages(std::string_view log) {
    const uint32_t magic = NumberAt(log, 0);
    const uint32_t pageSize = NumberAt(log, kLogPageSizeAt);
    if ((magic | 1) != (kLogMagic | 1) || !IsPageSize(pageSize)) {
        return {};
    }
    LogChecksum checksum((magic & 1) != 0);
    checksum.Add(log.substr(0, kLogChecksumAt));
    if (!checksum.Matches(log.substr(kLogChecksumAt, kChecksumBytes))) {
        return {};
    }
    const std::vector<Frame> frames = FramesOf(log, pageSize, checksum);
    LogPages committed{.pageSize = pageSize};
    // A frame after a spoilt one cannot be checked, since the checksum it goes on from is spoilt
    // too; the log's salts still tell that it was written after it.
    const auto isCommit = [&frames](size_t i) {
        const Frame& frame = frames[i];
        return frame.sizeAfterCommit != 0 &&
               (frame.isWhole || (frame.isSalted && i > 0 && !frames[i - 1].isWhole));
    };
    size_t end = 0;
    uint32_t pages = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (isCommit(i)) {
            end = i + 1;
            pages = std::max(pages, frames[i].sizeAfterCommit);
        }
    }
    for (size_t i = 0; i < end; ++i) {
        const Frame& frame = frames[i];
        if (frame.isWhole) {
            committed.images[frame.page] = frame.image;
            committed.doubtful.erase(frame.page);
            if (committed.isSpoilt) {
                committed.rewritten.insert(frame.page);
            }
            continue;
        }
        committed.isSpoilt = true;
        if (frame.isSalted && frame.page <= pages) {
            // Its own bytes are the newest there are of that page, whole or not.
            committed.images[frame.page] = frame.image;
            committed.doubtful.insert(frame.page);
            committed.rewritten.erase(frame.page);
        } else {
            // It may have held any page that no later frame rewrote.
            committed.isAllDoubtful = true;
        }
    }
    return committed;
}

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

// The store's pages as they now stand: the log's committed images over the file's bytes.
class StoreView {
public:
    StoreView(std::string_view store, std::string_view log)
        : _store(store), _gatherable(kGatherAllowance * (store.size() + log.size())) {
        LogPages logged = CommittedPages(log);
        // The log's header is checksummed, and the file's is not.
        _pageSize = logged.pageSize != 0 ? logged.pageSize : FilePageSize(store);
        _logged = std::move(logged.images);
        _doubtful = std::move(logged.doubtful);
        _rewritten = std::move(logged.rewritten);
        _isAllDoubtful = logged.isAllDoubtful;
        _isLogSpoilt = logged.isSpoilt;
        const uint32_t reserved = NumberAt(Page(1), kReservedAt, 1);
        _usable = _pageSize - reserved >= kSmallestUsable ? _pageSize - reserved : _pageSize;
    }

    // The bytes of a page that cells and overflow content may use.
    uint32_t Usable() const { return _usable; }

    bool IsLogSpoilt() const { return _isLogSpoilt; }
    // A page whose newest bytes a spoilt frame of the log held: its cells give names, never rows.
    bool IsDoubtful(uint32_t number) const {
        return _doubtful.contains(number) || (_isAllDoubtful && !_rewritten.contains(number));
    }

    // Shorter than a page where the file was cut short, and empty where it has none of it.
    std::string_view Page(uint32_t number) const {
        if (const auto logged = _logged.find(number); logged != _logged.end()) {
            return logged->second;
        }
        const uint64_t at = (static_cast<uint64_t>(number) - 1) * _pageSize;
        return number == 0 || at >= _store.size() ? std::string_view()
                                                  : _store.substr(at, _pageSize);
    }

    // Every page that has bytes, in order.
    std::vector<uint32_t> Numbers() const {
        const auto inFile = static_cast<uint32_t>((_store.size() + _pageSize - 1) / _pageSize);
        std::vector<uint32_t> numbers;
        for (uint32_t number = 1; number <= inFile; ++number) {
            numbers.push_back(number);
        }
        for (const auto& [number, image] : _logged) {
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
        const uint64_t perPage = _usable - kNumberBytes;
        for (uint32_t next = firstOverflow; payload.bytes.size() < length;) {
            const std::string_view page = Page(next).substr(0, _usable);
            const uint64_t wanted = std::min(length - payload.bytes.size(), perPage);
            if (page.size() < kNumberBytes + wanted || !visited.insert(next).second ||
                !Spend(wanted)) {
                return payload;
            }
            payload.isDoubtful = payload.isDoubtful || IsDoubtful(next) || IsTreePage(page);
            payload.chain.push_back(next);
            payload.bytes.append(page.substr(kNumberBytes, wanted));
            next = NumberAt(page, 0);
        }
        payload.isWhole = true;
        return payload;
    }

private:
    // An overflow page begins with the next one's number, whose first byte is 0 in any store
    // under 128 GB, where a page of the trees begins with its kind.
    static bool IsTreePage(std::string_view page) {
        const auto kind = static_cast<uint8_t>(page[0]);
        return kind == kTableLeaf || kind == kTableInterior || kind == kIndexLeaf ||
               kind == kIndexInterior;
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

    static uint32_t FilePageSize(std::string_view store) {
        const uint32_t stored = NumberAt(store, kPageSizeAt, 2);
        const uint32_t size = stored == kLargestPageMark ? kLargestPage : stored;
        return IsPageSize(size) ? size : kUsualPage;
    }

    std::string_view _store;
    std::unordered_map<uint32_t, std::string_view> _logged;
    std::unordered_set<uint32_t> _doubtful;
    std::unordered_set<uint32_t> _rewritten;
    bool _isAllDoubtful = false;
    bool _isLogSpoilt = false;
    uint32_t _pageSize = kUsualPage;
    uint32_t _usable = kUsualPage;
    uint64_t _gatherable = 0;
};

// Pages on the freelist, whose bytes are no part of the store now. A chain of trunk pages lists
// them; a loop or a number beyond the pages ends it.
std::unordered_set<uint32_t> FreePages(const StoreView& view) {
    std::unordered_set<uint32_t> free;
    const uint32_t mostLeaves = view.Usable() / kNumberBytes - kTrunkLeavesAt / kNumberBytes;
    for (uint32_t trunk = NumberAt(view.Page(1), kFirstTrunkAt); trunk > 1;) {
        const std::string_view page = view.Page(trunk);
        if (page.empty() || !free.insert(trunk).second) {
            break;
        }
        const uint32_t leaves = std::min(NumberAt(page, kTrunkLeafCountAt), mostLeaves);
        for (uint32_t i = 0; i < leaves; ++i) {
            // Page 1 is never free, whatever a damaged trunk says.
            if (const uint32_t leaf = NumberAt(page, kTrunkLeavesAt + i * kNumberBytes); leaf > 1) {
                free.insert(leaf);
            }
        }
        trunk = NumberAt(page, 0);
    }
    return free;
}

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

// What the pages have given so far. Two rows whose overflow chains meet cannot both be whole, and
// neither can be told for the one that is: a spoilt page number has led one into the other's.
class Findings {
public:
    void AddName(Place place, int64_t rowid) { _named[std::move(place)].insert(rowid); }

    void AddRow(int64_t rowid, Place place, std::string value, const Payload& payload,
                bool isDoubtful) {
        _named[place].insert(rowid);
        for (const uint32_t page : payload.chain) {
            _chainUsers[page].emplace(place, rowid);
        }
        auto& rows = isDoubtful ? _doubtfulRows : _rows;
        const auto [found, isNew] = rows.try_emplace(place);
        if (isNew || rowid > found->second.row.rowid) {
            found->second = {.row = {.rowid = rowid,
                                     .section = std::move(place.first),
                                     .key = std::move(place.second),
                                     .value = std::move(value)},
                             .chain = payload.chain};
        }
    }

    StorePages Result() && {
        for (auto found = _rows.begin(); found != _rows.end();) {
            if (std::ranges::any_of(found->second.chain, [this](uint32_t page) {
                    return _chainUsers[page].size() > 1;
                })) {
                const auto [doubtful, isNew] = _doubtfulRows.try_emplace(found->first);
                if (isNew || found->second.row.rowid > doubtful->second.row.rowid) {
                    doubtful->second = std::move(found->second);
                }
                found = _rows.erase(found);
            } else {
                ++found;
            }
        }
        StorePages pages{.named = std::move(_named)};
        for (auto& [place, found] : _rows) {
            pages.rows.push_back(std::move(found.row));
        }
        for (auto& [place, found] : _doubtfulRows) {
            if (!_rows.contains(place)) {
                pages.doubtfulRows.push_back(std::move(found.row));
            }
        }
        return pages;
    }

private:
    struct Found {
        StorePages::Row row;
        std::vector<uint32_t> chain;
    };

    std::map<Place, Found> _rows;
    std::map<Place, Found> _doubtfulRows;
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
          _count(NumberAt(_page, headerAt + kCellCountAt, 2)),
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
        const uint32_t stored = NumberAt(_page, _headerAt + kContentStartAt, 2);
        const size_t start = stored == 0 ? kLargestPage : stored;
        const bool isSound = _arrayAt + _count * kPointerBytes <= start && start <= _view.Usable();
        return isSound ? start : _headerAt;
    }

    void ReadPointed() {
        for (size_t i = 0; _arrayAt + (i + 1) * kPointerBytes <= _page.size(); ++i) {
            const size_t at = NumberAt(_page, _arrayAt + i * kPointerBytes, kPointerBytes);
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

StorePages ReadStorePages(std::string_view store, std::string_view log) {
    StoreView view(store, log);
    const std::unordered_set<uint32_t> free = FreePages(view);
    Findings findings;
    for (const uint32_t number : view.Numbers()) {
        const size_t headerAt = number == 1 ? kFileHeaderBytes : 0;
        const std::string_view page = view.Page(number).substr(0, view.Usable());
        if (!free.contains(number) && page.size() > headerAt) {
            PageReader(view, number, headerAt, findings).Read();
        }
    }
    StorePages pages = std::move(findings).Result();
    pages.isLogSpoilt = view.IsLogSpoilt();
    return pages;
}

std::optional<uint32_t> MarkOfLog(std::string_view log) {
    const uint32_t salt = NumberAt(log, kLogSaltsAt);
    if ((NumberAt(log, 0) | 1) != (kLogMagic | 1) || salt == 0) {
        return std::nullopt;
    }
    return salt;
}

bool HoldsCommits(std::string_view log) {
    return !CommittedPages(log).images.empty();
}

bool IsLogSpoilt(std::string_view log) {
    return CommittedPages(log).isSpoilt;
}

}  // namespace marrowfen
