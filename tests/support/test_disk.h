// A disk under SQLite that a test can watch and break: while it lives it is SQLite's default file
// layer, passing every call through to the one it replaced, so that whatever reads or writes the
// store's files through SQLite meets it. It records each change it passes on, fails the reads of
// the files that a test names, as a failing disk does, and can hold the files to a size, as a
// small disk does. Only what SQLite opens once the disk is made goes through it.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace marrowfen {

class TestDisk {
public:
    // One change to a file, in the order SQLite made them.
    struct Change {
        enum class Kind { kWrite, kTruncate, kSync, kDelete };
        Kind kind = Kind::kWrite;
        // As SQLite named the file: a full path.
        std::string path;
        // Where a write starts, or the size a truncation leaves.
        int64_t offset = 0;
        std::string bytes;
    };

    TestDisk();
    TestDisk(const TestDisk&) = delete;
    TestDisk& operator=(const TestDisk&) = delete;
    // Every connection opened on it must be closed by then.
    ~TestDisk();

    // Every read that a run of failing reads may fail.
    static constexpr int kEveryRead = std::numeric_limits<int>::max();

    // Reads of a file for which this is true fail from now on as with EIO, which SQLite's own
    // layer reports as SQLITE_IOERR_CORRUPTFS and its statements as a malformed store; none once
    // it is unset.
    void FailReads(std::function<bool(const std::string& path)> isFailing) {
        _isFailing = std::move(isFailing);
    }
    // Which reads of a file FailReadsOf counts: those a start makes before it writes, or those
    // made once anything has changed, the fresh store's say.
    enum class Counted { kBeforeTheFirstChange, kAfterIt };
    // The `failing` reads of the file at `path` after its first `readsFirst` of those counted
    // fail: one alone, a run of them, or kEveryRead.
    void FailReadsOf(std::string path, int readsFirst, int failing,
                     Counted counted = Counted::kBeforeTheFirstChange);
    // How many reads failed so far.
    int FailedReads() const { return _failedReads; }

    // The files that SQLite named as it opened them through the disk may hold no more than this
    // many bytes together, from now on, or as many as they like once it is unset. A write that
    // would grow them past it writes what fits and fails as SQLite's own layer tells ENOSPC, with
    // SQLITE_FULL; a truncation that would grow them past it fails as a failed ftruncate does.
    // Writes over their bytes in place, and shrinking, always get through. A file stops counting
    // once it is deleted, renamed or removed; nameless temporary files never count.
    void CapBytes(std::optional<int64_t> bytes) { _cap = bytes; }
    // What those files hold now, together.
    int64_t HeldBytes();

    // Every change passed on since the disk was made or the record last cleared.
    const std::vector<Change>& Changes() const { return _changes; }
    void ClearChanges() { _changes.clear(); }

private:
    struct File;

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                    int* outFlags);
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncFolder);
    static int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset);
    static int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset);
    static int Truncate(sqlite3_file* file, sqlite3_int64 size);
    static int Sync(sqlite3_file* file, int flags);
    static int Close(sqlite3_file* file);
    static TestDisk& Of(sqlite3_vfs* vfs) { return *static_cast<TestDisk*>(vfs->pAppData); }
    // How far toward `end` the cap lets the file reach: all the way, or as far as there is room.
    int64_t Reach(File& file, int64_t end);

    sqlite3_vfs* _real;
    sqlite3_vfs _vfs{};
    sqlite3_io_methods _methods{};
    std::function<bool(const std::string&)> _isFailing;
    int _failedReads = 0;
    std::optional<int64_t> _cap;
    // Every file named as it was opened, until it is deleted or found gone.
    std::set<std::string> _held;
    std::vector<Change> _changes;
};

}  // namespace marrowfen
