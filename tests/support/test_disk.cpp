/*
 * Puts a recording layer that can fail on purpose between SQLite and its default file layer. The
 * constructor copies the default layer's table, replaces the entries it needs and registers the
 * result as the new default. Opening a file builds a File record in the buffer SQLite hands over,
 * with the lower layer's file behind it, and later calls find their way back to the disk through
 * that record. Reads ask the failure predicate first, while writes and truncations ask the cap.
 * Successful changes join one list, which also decides which reads FailReadsOf counts.
 */
#include "support/test_disk.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <new>
#include <utility>

namespace marrowfen {
namespace {

constexpr const char* kName = "marrowfen-test-disk";

}  // namespace

// Ours, with the layer below's own file laid out right after it.
struct TestDisk::File {
    // Must stay the first member: SQLite only knows a sqlite3_file pointer, and Of casts that same
    // address back to File.
    sqlite3_file base;
    TestDisk* disk;
    std::string path;

    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    // Rounds the record's size up to the strictest ordinary alignment, so that the lower layer's
    // file behind it starts on an aligned address. With an alignment of 16, a size of 56 gives 64,
    // and 64 stays 64.
    static size_t Bytes() {
        return (sizeof(File) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    }
    sqlite3_file* Real() {
        return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(this) + Bytes());
    }
    // Usable only after the lower xOpen has set the method pointer, which Open checks before it
    // lets the file out.
    const sqlite3_io_methods& Below() { return *Real()->pMethods; }
};

TestDisk::TestDisk() : _real(sqlite3_vfs_find(nullptr)) {
    // The copy keeps what is not replaced below, such as the table's version and the longest path
    // name.
    _vfs = *_real;
    // SQLite allocates this many bytes for a file, so it has to cover our padded record and the
    // lower layer's file together. Any less and the lower layer would write past the end.
    _vfs.szOsFile = static_cast<int>(File::Bytes()) + _real->szOsFile;
    _vfs.pNext = nullptr;
    _vfs.zName = kName;
    // Of reads this to get from the C callback back to the object.
    _vfs.pAppData = this;
    _vfs.xOpen = &TestDisk::Open;
    _vfs.xDelete = &TestDisk::Delete;
    // The rest of the layer's calls take the layer itself, and need it as it was.
    _vfs.xAccess = [](sqlite3_vfs* vfs, const char* name, int flags, int* out) {
        return Of(vfs)._real->xAccess(Of(vfs)._real, name, flags, out);
    };
    _vfs.xFullPathname = [](sqlite3_vfs* vfs, const char* name, int size, char* out) {
        return Of(vfs)._real->xFullPathname(Of(vfs)._real, name, size, out);
    };
    _vfs.xDlOpen = [](sqlite3_vfs* vfs, const char* name) {
        return Of(vfs)._real->xDlOpen(Of(vfs)._real, name);
    };
    _vfs.xDlError = [](sqlite3_vfs* vfs, int size, char* out) {
        Of(vfs)._real->xDlError(Of(vfs)._real, size, out);
    };
    _vfs.xDlSym = [](sqlite3_vfs* vfs, void* library, const char* symbol) {
        return Of(vfs)._real->xDlSym(Of(vfs)._real, library, symbol);
    };
    _vfs.xDlClose = [](sqlite3_vfs* vfs, void* library) {
        Of(vfs)._real->xDlClose(Of(vfs)._real, library);
    };
    _vfs.xRandomness = [](sqlite3_vfs* vfs, int size, char* out) {
        return Of(vfs)._real->xRandomness(Of(vfs)._real, size, out);
    };
    _vfs.xSleep = [](sqlite3_vfs* vfs, int microseconds) {
        return Of(vfs)._real->xSleep(Of(vfs)._real, microseconds);
    };
    _vfs.xCurrentTime = [](sqlite3_vfs* vfs, double* out) {
        return Of(vfs)._real->xCurrentTime(Of(vfs)._real, out);
    };
    _vfs.xGetLastError = [](sqlite3_vfs* vfs, int size, char* out) {
        return Of(vfs)._real->xGetLastError(Of(vfs)._real, size, out);
    };
    _vfs.xCurrentTimeInt64 = [](sqlite3_vfs* vfs, sqlite3_int64* out) {
        return Of(vfs)._real->xCurrentTimeInt64(Of(vfs)._real, out);
    };
    _vfs.xSetSystemCall = [](sqlite3_vfs* vfs, const char* name, sqlite3_syscall_ptr call) {
        return Of(vfs)._real->xSetSystemCall(Of(vfs)._real, name, call);
    };
    _vfs.xGetSystemCall = [](sqlite3_vfs* vfs, const char* name) {
        return Of(vfs)._real->xGetSystemCall(Of(vfs)._real, name);
    };
    _vfs.xNextSystemCall = [](sqlite3_vfs* vfs, const char* name) {
        return Of(vfs)._real->xNextSystemCall(Of(vfs)._real, name);
    };

    // SQLite uses the xShm methods from version 2 and xFetch and xUnfetch from version 3, so all
    // of them have to be set.
    _methods.iVersion = 3;
    _methods.xClose = &TestDisk::Close;
    _methods.xRead = &TestDisk::Read;
    _methods.xWrite = &TestDisk::Write;
    _methods.xTruncate = &TestDisk::Truncate;
    _methods.xSync = &TestDisk::Sync;
    // Lambdas without captures turn into the plain function pointers SQLite wants, and the lower
    // file is found from the argument alone.
    _methods.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
        return File::Of(file).Below().xFileSize(File::Of(file).Real(), size);
    };
    _methods.xLock = [](sqlite3_file* file, int level) {
        return File::Of(file).Below().xLock(File::Of(file).Real(), level);
    };
    _methods.xUnlock = [](sqlite3_file* file, int level) {
        return File::Of(file).Below().xUnlock(File::Of(file).Real(), level);
    };
    _methods.xCheckReservedLock = [](sqlite3_file* file, int* out) {
        return File::Of(file).Below().xCheckReservedLock(File::Of(file).Real(), out);
    };
    _methods.xFileControl = [](sqlite3_file* file, int operation, void* argument) {
        return File::Of(file).Below().xFileControl(File::Of(file).Real(), operation, argument);
    };
    _methods.xSectorSize = [](sqlite3_file* file) {
        return File::Of(file).Below().xSectorSize(File::Of(file).Real());
    };
    _methods.xDeviceCharacteristics = [](sqlite3_file* file) {
        return File::Of(file).Below().xDeviceCharacteristics(File::Of(file).Real());
    };
    _methods.xShmMap = [](sqlite3_file* file, int region, int size, int extend,
                          void volatile** out) {
        return File::Of(file).Below().xShmMap(File::Of(file).Real(), region, size, extend, out);
    };
    _methods.xShmLock = [](sqlite3_file* file, int offset, int count, int flags) {
        return File::Of(file).Below().xShmLock(File::Of(file).Real(), offset, count, flags);
    };
    _methods.xShmBarrier = [](sqlite3_file* file) {
        File::Of(file).Below().xShmBarrier(File::Of(file).Real());
    };
    _methods.xShmUnmap = [](sqlite3_file* file, int remove) {
        return File::Of(file).Below().xShmUnmap(File::Of(file).Real(), remove);
    };
    // Declined, so that every read of a page comes through Read.
    _methods.xFetch = [](sqlite3_file*, sqlite3_int64, int, void** out) {
        *out = nullptr;
        // Success with a null pointer means there is no mapping, and SQLite falls back to xRead.
        // An error code would fail the read instead.
        return SQLITE_OK;
    };
    _methods.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };

    // The 1 makes this the default layer, so it comes last, once both tables are filled.
    sqlite3_vfs_register(&_vfs, 1);
}

// Registering a known layer again with 1 only moves it to the front, so the layer found at
// construction is the default again before ours leaves the list.
TestDisk::~TestDisk() {
    sqlite3_vfs_register(_real, 1);
    sqlite3_vfs_unregister(&_vfs);
}

// Installs a predicate through FailReads, replacing the one set before, with a count of its own
// that starts at zero. With readsFirst 2 and failing 1, the first two counted reads pass, the
// third fails and the fourth passes again.
void TestDisk::FailReadsOf(std::string path, int readsFirst, int failing, Counted counted) {
    FailReads([this, path = std::move(path), readsFirst, failing, counted,
               reads = 0](const std::string& read) mutable {
        // Reads outside the chosen phase are neither counted nor failed. A change to any file ends
        // the first phase, and ClearChanges brings it back.
        if (read != path || _changes.empty() != (counted == Counted::kBeforeTheFirstChange)) {
            return false;
        }
        ++reads;
        // Subtracting keeps this in range: readsFirst + failing would overflow for kEveryRead.
        return reads > readsFirst && reads - readsFirst <= failing;
    });
}

// Asks the file system for each size afresh instead of keeping a sum, and drops the paths that are
// gone as it walks.
int64_t TestDisk::HeldBytes() {
    int64_t bytes = 0;
    for (auto file = _held.begin(); file != _held.end();) {
        struct stat status {};
        if (stat(file->c_str(), &status) != 0) {
            // Renamed or removed by other means than SQLite's.
            file = _held.erase(file);
            continue;
        }
        bytes += status.st_size;
        ++file;
    }
    return bytes;
}

// Returns `end` itself where the cap has no say: none is set, the file is nameless, its size can't
// be read, or it would not grow. Otherwise it is the present size plus the room left. With a cap
// of 10000, 9000 held and a file of 4096, an end of 8192 gives 5096.
int64_t TestDisk::Reach(File& file, int64_t end) {
    sqlite3_int64 size = 0;
    if (!_cap || file.path.empty() || file.Below().xFileSize(file.Real(), &size) != SQLITE_OK ||
        end <= size) {
        return end;
    }
    // The cap may be set below what is held already. Without the floor of 0 the reach would then
    // fall below the file's present size.
    return std::min<int64_t>(end, size + std::max<int64_t>(*_cap - HeldBytes(), 0));
}

int TestDisk::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                   int* outFlags) {
    TestDisk& disk = Of(vfs);
    // SQLite passes raw memory, so the record is constructed in place and has to be destroyed by
    // hand. A null name, as for a temporary file, becomes the empty path that the cap ignores.
    File* ours = new (file) File{.base = {nullptr}, .disk = &disk, .path = name ? name : ""};
    const int result = disk._real->xOpen(disk._real, name, ours->Real(), flags, outFlags);
    if (result != SQLITE_OK || !ours->Real()->pMethods) {
        // SQLite closes nothing that did not open.
        ours->~File();
        // SQLite calls xClose on any file whose methods are set, even after a failed open, and
        // that would destroy the record twice.
        file->pMethods = nullptr;
        return result == SQLITE_OK ? SQLITE_CANTOPEN : result;
    }
    ours->base.pMethods = &disk._methods;
    if (!ours->path.empty()) {
        // A set, so that a file opened by several connections counts once.
        disk._held.insert(ours->path);
    }
    return SQLITE_OK;
}

int TestDisk::Delete(sqlite3_vfs* vfs, const char* name, int syncFolder) {
    TestDisk& disk = Of(vfs);
    const int result = disk._real->xDelete(disk._real, name, syncFolder);
    if (result == SQLITE_OK) {
        disk._held.erase(name);
        disk._changes.push_back({.kind = Change::Kind::kDelete, .path = name});
    }
    return result;
}

// The predicate is asked once for each read, also for those it lets through, and FailReadsOf
// relies on that to count them.
int TestDisk::Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    File& ours = File::Of(file);
    TestDisk& disk = *ours.disk;
    if (disk._isFailing && disk._isFailing(ours.path)) {
        ++disk._failedReads;
        return SQLITE_IOERR_CORRUPTFS;
    }
    return ours.Below().xRead(ours.Real(), buffer, amount, offset);
}

int TestDisk::Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    File& ours = File::Of(file);
    // Writing 4096 bytes at 4096 with a reach of 5096 leaves 1000 that fit. A write starting
    // beyond the reach gives a negative number, which is clamped to 0, and the lower layer is then
    // not called at all.
    const auto fits = static_cast<int>(
        std::clamp<int64_t>(ours.disk->Reach(ours, offset + amount) - offset, 0, amount));
    const int result =
        fits > 0 ? ours.Below().xWrite(ours.Real(), buffer, fits, offset) : SQLITE_OK;
    if (result != SQLITE_OK) {
        return result;
    }
    // Only the bytes that got through are recorded, so a write cut short shows up with its
    // shortened content.
    if (fits > 0) {
        ours.disk->_changes.push_back(
            {.kind = Change::Kind::kWrite,
             .path = ours.path,
             .offset = offset,
             .bytes = std::string(static_cast<const char*>(buffer), static_cast<size_t>(fits))});
    }
    // As SQLite's own layer tells a write cut short by ENOSPC.
    return fits < amount ? SQLITE_FULL : SQLITE_OK;
}

int TestDisk::Truncate(sqlite3_file* file, sqlite3_int64 size) {
    File& ours = File::Of(file);
    // As SQLite's own layer tells an ftruncate that failed.
    if (ours.disk->Reach(ours, size) < size) {
        return SQLITE_IOERR_TRUNCATE;
    }
    const int result = ours.Below().xTruncate(ours.Real(), size);
    if (result == SQLITE_OK) {
        ours.disk->_changes.push_back(
            {.kind = Change::Kind::kTruncate, .path = ours.path, .offset = size});
    }
    return result;
}

int TestDisk::Sync(sqlite3_file* file, int flags) {
    File& ours = File::Of(file);
    const int result = ours.Below().xSync(ours.Real(), flags);
    // Recorded in line with the writes, so a sync's place in the list tells which changes came
    // before it.
    if (result == SQLITE_OK) {
        ours.disk->_changes.push_back({.kind = Change::Kind::kSync, .path = ours.path});
    }
    return result;
}

// The lower file goes first, as it is reached through our record. The memory itself belongs to
// SQLite, and the path stays counted after closing.
int TestDisk::Close(sqlite3_file* file) {
    File& ours = File::Of(file);
    const int result = ours.Below().xClose(ours.Real());
    ours.~File();
    return result;
}

}  // namespace marrowfen
