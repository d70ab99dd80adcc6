// The files of the profile's store, named as SQLite itself finds them: where the store's place is a
// link, SQLite keeps the store's log and journal beside the file that the link names, so every
// check, copy, salvage and removal looks there too. Made once, as the store is opened. They are
// read through SQLite's own file layer, as SQLite reads them, and a read that fails is never taken
// for an empty or shorter file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/failure.h"

namespace marrowfen {

struct StoreFiles {
    // What SQLite adds to the store's name for each of its files.
    static constexpr std::string_view kLogSuffix = "-wal";
    static constexpr std::string_view kJournalSuffix = "-journal";

    // Every link in `place` followed, as SQLite follows them; fails when they cannot be.
    static StoreFiles Of(const std::filesystem::path& place);
    // Of a store's file that is already named as SQLite finds it, a copy's say.
    static StoreFiles Named(const std::filesystem::path& file) {
        const std::string name = file.string();
        return {.store = file,
                .log = name + std::string(kLogSuffix),
                .journal = name + std::string(kJournalSuffix)};
    }

    std::filesystem::path store;
    // The write-ahead log.
    std::filesystem::path log;
    // The rollback journal, which a fresh store has until it is first opened.
    std::filesystem::path journal;

    // Where the copies and hidden files go, since a rename stays whole only within one file system.
    std::filesystem::path Folder() const { return store.parent_path(); }
};

// One of the store's files is there but cannot be read, as on a failing disk, which says nothing
// of what it holds: the start is refused, and the next one on a sound disk tries again.
class Unreadable : public Failure {
public:
    using Failure::Failure;
};

// What a read of one of the store's files gave.
struct StoreFileBytes {
    // Its first bytes, as many as were asked for and it has.
    std::string bytes;
    uint64_t size = 0;
};

// None when there is no such file. Throws Unreadable, naming the file, when it cannot be read whole
// or is no regular file, which SQLite would wait on for good. While SQLite has the same file open,
// its lock on it stays.
std::optional<StoreFileBytes> ReadStoreFile(const std::filesystem::path& file,
                                            size_t count = std::numeric_limits<size_t>::max());

// The bytes of one of the store's files; none when there is no such file.
inline std::string BytesOfStoreFile(const std::filesystem::path& file,
                                    size_t count = std::numeric_limits<size_t>::max()) {
    std::optional<StoreFileBytes> read = ReadStoreFile(file, count);
    return read ? std::move(read->bytes) : std::string();
}

// Whether an error of SQLite's says only that it could not read, or had no memory to, which is no
// damage of the store's. For errors met before anything is written.
bool IsReadFailure(int sqliteCode);
// Whether an error of SQLite's, by its extended code, on a store known to be whole (checked, or
// just written) says that a read failed: SQLite's own layer reports EIO as SQLITE_IOERR_CORRUPTFS,
// which its statements hand back as a malformed store.
bool IsReadOfWholeStoreFailure(int extendedCode);

// Reads the store and its log to their ends, since a read that failed may not fail again. Throws
// Unreadable, naming the file, where one does.
void ReadStoreFilesWhole(const StoreFiles& files);

// SQLite does not say which of the store's files it could not read: names the first of them that
// cannot be read again, or else the store, with SQLite's words. Throws Unreadable.
[[noreturn]] void FailUnreadable(const StoreFiles& files, std::string_view words);

}  // namespace marrowfen
