#include "engine/storage/store_log.h"

#include <vector>

#include "engine/storage/big_endian.h"

namespace marrowfen {
namespace {

// The magic number's low bit chooses big-endian words for the checksums.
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
constexpr size_t kWordBytes = 4;

// The log's running checksum, over pairs of 32-bit words in the order that its magic number chose.
class LogChecksum {
public:
    explicit LogChecksum(bool isBigEndian) : _isBigEndian(isBigEndian) {}

    // Goes on from a checksum that the log holds.
    LogChecksum(bool isBigEndian, std::string_view stored)
        : _isBigEndian(isBigEndian),
          _first(BigEndianAt(stored, 0)),
          _second(BigEndianAt(stored, kWordBytes)) {}

    // The length is a multiple of eight, as every checksummed part of the log is.
    void Add(std::string_view bytes) {
        for (size_t at = 0; at + 2 * kWordBytes <= bytes.size(); at += 2 * kWordBytes) {
            _first += Word(bytes, at) + _second;
            _second += Word(bytes, at + kWordBytes) + _first;
        }
    }

    bool Matches(std::string_view stored) const {
        return stored.size() == kChecksumBytes && BigEndianAt(stored, 0) == _first &&
               BigEndianAt(stored, kWordBytes) == _second;
    }

    bool IsBigEndian() const { return _isBigEndian; }

private:
    uint32_t Word(std::string_view bytes, size_t at) const {
        if (_isBigEndian) {
            return BigEndianAt(bytes, at);
        }
        uint32_t word = 0;
        for (size_t i = kWordBytes; i > 0; --i) {
            word = word << 8U | static_cast<uint8_t>(bytes[at + i - 1]);
        }
        return word;
    }

    bool _isBigEndian;
    uint32_t _first = 0;
    uint32_t _second = 0;
};

// How the frames of the log's present run are read: as its header says, or as its first frame
// bears where the header is spoilt.
struct Run {
    uint32_t pageSize;
    std::string_view salts;
    // What the first frame's checksum goes on from.
    LogChecksum start;
};

struct Frame {
    uint32_t page = 0;
    uint32_t sizeAfterCommit = 0;
    std::string_view image;
    // Of the run, by its salts.
    bool isSalted = false;
    bool isWhole = false;
};

bool HoldsFrame(std::string_view log, size_t at, uint32_t pageSize) {
    return at <= log.size() && log.size() - at >= kFrameHeaderBytes + pageSize;
}

// Whether the frame at `at` is whole, going on from `checksum`; the frame's salts are not checked.
bool IsChecksumWhole(std::string_view log, size_t at, uint32_t pageSize, LogChecksum checksum) {
    const std::string_view header = log.substr(at, kFrameHeaderBytes);
    checksum.Add(header.substr(0, kFrameSaltsAt));
    checksum.Add(log.substr(at + kFrameHeaderBytes, pageSize));
    return checksum.Matches(header.substr(kFrameChecksumAt, kChecksumBytes));
}

// Every frame of the run, each checked against the checksum that the frame before it holds, so
// that frames after a spoilt one are still known for whole.
std::vector<Frame> FramesOf(std::string_view log, const Run& run) {
    std::vector<Frame> frames;
    LogChecksum checksum = run.start;
    const size_t frameBytes = kFrameHeaderBytes + run.pageSize;
    for (size_t at = kLogHeaderBytes; HoldsFrame(log, at, run.pageSize); at += frameBytes) {
        const std::string_view header = log.substr(at, kFrameHeaderBytes);
        Frame frame{.page = BigEndianAt(header, 0),
                    .sizeAfterCommit = BigEndianAt(header, kFrameCommitSizeAt),
                    .image = log.substr(at + kFrameHeaderBytes, run.pageSize)};
        frame.isSalted = frame.page != 0 && header.substr(kFrameSaltsAt, kSaltBytes) == run.salts;
        frame.isWhole = frame.isSalted && IsChecksumWhole(log, at, run.pageSize, checksum);
        checksum = LogChecksum(checksum.IsBigEndian(), header.substr(kFrameChecksumAt));
        frames.push_back(frame);
    }
    return frames;
}

bool IsMagic(uint32_t magic) {
    return (magic | 1U) == (kLogMagic | 1U);
}

// The run as a whole header gives it.
std::optional<Run> StatedRun(std::string_view log) {
    const uint32_t magic = BigEndianAt(log, 0);
    const uint32_t pageSize = BigEndianAt(log, kLogPageSizeAt);
    if (!IsMagic(magic) || !IsPageSize(pageSize)) {
        return std::nullopt;
    }
    LogChecksum checksum((magic & 1U) != 0);
    checksum.Add(log.substr(0, kLogChecksumAt));
    const std::string_view stored = log.substr(kLogChecksumAt, kChecksumBytes);
    if (!checksum.Matches(stored)) {
        return std::nullopt;
    }
    return Run{pageSize, log.substr(kLogSaltsAt, kSaltBytes), LogChecksum(checksum)};
}

// Where the header is spoilt, or names a page size that its frames do not bear: the byte order,
// page size and salts under which most frames are whole. The salts are the header's, and only
// where its checksum fails those of the first frame too, which each run writes first: behind a
// whole header, frames of other salts are of an earlier run, merged into the store before SQLite
// began the log afresh, as a kill before the first new frame leaves them. The first frame goes on
// from the header's checksum as stored, or as the header's other bytes give it; where neither
// holds, as when the page size was changed and the checksum made to fit, the frames after it do.
std::optional<Run> InferredRun(std::string_view log, bool isHeaderWhole) {
    const uint32_t magic = BigEndianAt(log, 0);
    const std::string_view stored = log.substr(kLogChecksumAt, kChecksumBytes);
    std::optional<Run> best;
    size_t mostWhole = 0;
    for (const bool isBigEndian : {(magic & 1U) != 0, (magic & 1U) == 0}) {
        LogChecksum computed(isBigEndian);
        computed.Add(log.substr(0, kLogChecksumAt));
        for (const uint32_t pageSize : kPageSizes) {
            if (!HoldsFrame(log, kLogHeaderBytes, pageSize)) {
                break;
            }
            const LogChecksum start = IsChecksumWhole(log, kLogHeaderBytes, pageSize, computed)
                                          ? computed
                                          : LogChecksum(isBigEndian, stored);
            const std::string_view stated = log.substr(kLogSaltsAt, kSaltBytes);
            const std::string_view first = log.substr(kLogHeaderBytes + kFrameSaltsAt, kSaltBytes);
            // A whole header's own salts twice over, which finds nothing more.
            for (const std::string_view salts : {stated, isHeaderWhole ? stated : first}) {
                const Run run{pageSize, salts, start};
                const auto whole =
                    static_cast<size_t>(std::ranges::count_if(FramesOf(log, run), &Frame::isWhole));
                if (whole > mostWhole) {
                    best = run;
                    mostWhole = whole;
                }
            }
        }
    }
    return best;
}

// As many pages as the file holds or a whole commit gave the store, and one more for each frame:
// the most that a frame no checksum vouches for can claim.
uint64_t MostPages(const std::vector<Frame>& frames, uint32_t pageSize, uint64_t storeBytes) {
    uint64_t most = storeBytes / pageSize + (storeBytes % pageSize == 0 ? 0 : 1);
    for (const Frame& frame : frames) {
        if (frame.isWhole) {
            most = std::max<uint64_t>(most, frame.sizeAfterCommit);
        }
    }
    return most + frames.size();
}

// Frames count up to the last whole commit. Where a spoilt frame comes before it, the whole
// frames still count, and the pages of the spoilt ones are doubtful.
StoreLog Committed(const std::vector<Frame>& frames, uint32_t pageSize, uint64_t storeBytes) {
    StoreLog committed{.pageSize = pageSize};
    const uint64_t most = MostPages(frames, pageSize, storeBytes);
    // A frame after a spoilt one cannot be checked, since the checksum it goes on from is spoilt
    // too; the run's salts still tell that it was written after it.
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
            // Garbage across a frame boundary spares the salts and spoils the numbers: such a
            // frame may still end a commit, but a size past all the file and log could hold is
            // not believed.
            if (frames[i].isWhole || frames[i].sizeAfterCommit <= most) {
                pages = std::max(pages, frames[i].sizeAfterCommit);
            }
        }
    }
    for (size_t i = 0; i < end; ++i) {
        const Frame& frame = frames[i];
        if (frame.isWhole) {
            committed.images[frame.page] = frame.image;
            committed.doubtful.erase(frame.page);
            if (committed.isFrameSpoilt) {
                committed.rewritten.insert(frame.page);
            }
            continue;
        }
        committed.isFrameSpoilt = true;
        if (frame.isSalted && frame.page <= pages) {
            // Its own bytes are the newest there are of that page, whole or not. Should its page
            // number be what is spoilt, the index that the same commit rewrote names the newer
            // rows of the page it stood for.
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

std::optional<uint32_t> MarkOf(std::string_view salts) {
    const uint32_t salt = BigEndianAt(salts, 0);
    return salt == 0 ? std::nullopt : std::optional(salt);
}

}  // namespace

std::optional<std::string> StoreLog::Damage() const {
    if (isHeaderSpoilt && HoldsCommits()) {
        return isFrameSpoilt ? "its log's header is spoilt, and a frame before later commits"
                             : "its log's header is spoilt";
    }
    if (isFrameSpoilt) {
        return "its log has a spoilt frame before later commits";
    }
    return std::nullopt;
}

StoreLog ReadStoreLog(std::string_view log, uint64_t storeBytes) {
    if (log.size() < kLogHeaderBytes) {
        return {};
    }
    const std::optional<Run> stated = StatedRun(log);
    std::vector<Frame> frames;
    if (stated) {
        frames = FramesOf(log, *stated);
        if (std::ranges::any_of(frames, &Frame::isWhole)) {
            StoreLog read = Committed(frames, stated->pageSize, storeBytes);
            read.mark = MarkOf(stated->salts);
            return read;
        }
    }
    if (const std::optional<Run> inferred = InferredRun(log, stated.has_value())) {
        StoreLog read = Committed(FramesOf(log, *inferred), inferred->pageSize, storeBytes);
        read.isHeaderSpoilt = true;
        read.mark = MarkOf(inferred->salts);
        return read;
    }
    StoreLog read = stated ? Committed(frames, stated->pageSize, storeBytes) : StoreLog();
    // A log that holds nothing can still be told from another by its header.
    if (IsMagic(BigEndianAt(log, 0))) {
        read.mark = MarkOf(log.substr(kLogSaltsAt, kSaltBytes));
    }
    return read;
}

}  // namespace marrowfen
