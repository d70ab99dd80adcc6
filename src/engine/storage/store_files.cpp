#include "engine/storage/store_files.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "engine/base/files.h"

namespace marrowfen {
namespace {

// The primary code of a result: SQLite says "done, and a link was followed" in its extended bits.
constexpr int kPrimaryCode = 0xFF;
constexpr size_t kReadChunk = 1 << 20;

[[noreturn]] void FailToRead(const std::filesystem::path& file, std::string_view reason) {
    throw Unreadable(fmt::format("{}: {}", file.filename().string(), reason));
}

// A file opened through SQLite's layer, closed through it too, which keeps SQLite's own lock on
// the file where closing a descriptor of it some other way would drop it.
class LayerFile {
public:
    explicit LayerFile(sqlite3_vfs* disk)
        : _file(static_cast<sqlite3_file*>(sqlite3_malloc(disk->szOsFile))) {
        if (_file) {
            std::memset(_file.get(), 0, static_cast<size_t>(disk->szOsFile));
        }
    }
    LayerFile(const LayerFile&) = delete;
    LayerFile& operator=(const LayerFile&) = delete;
    ~LayerFile() {
        if (_file && _file->pMethods) {
            _file->pMethods->xClose(_file.get());
        }
    }

    sqlite3_file* Get() const { return _file.get(); }

private:
    struct Free {
        void operator()(sqlite3_file* file) const { sqlite3_free(file); }
    };
    std::unique_ptr<sqlite3_file, Free> _file;
};

}  // namespace

StoreFiles StoreFiles::Of(const std::filesystem::path& place) {
    sqlite3_vfs* const disk = sqlite3_vfs_find(nullptr);
    std::string full(static_cast<size_t>(disk->mxPathname) + 1, '\0');
    const int result =
        disk->xFullPathname(disk, place.c_str(), static_cast<int>(full.size()), full.data());
    if ((result & kPrimaryCode) != SQLITE_OK) {
        Fail("{} cannot be found ({})", place.filename().string(), sqlite3_errstr(result));
    }
    full.resize(std::strlen(full.c_str()));
    return Named(full);
}

std::optional<StoreFileBytes> ReadStoreFile(const std::filesystem::path& file, size_t count) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        FailToRead(file, SystemError());
    }
    if (!S_ISREG(status.st_mode)) {
        FailToRead(file, "it is not a regular file");
    }
    sqlite3_vfs* const disk = sqlite3_vfs_find(nullptr);
    const LayerFile opened(disk);
    if (!opened.Get()) {
        FailToRead(file, sqlite3_errstr(SQLITE_NOMEM));
    }
    // SQLite hands its layer names that end in two zeros.
    const std::string name = file.string() + '\0';
    int flags = 0;
    int result = disk->xOpen(disk, name.c_str(), opened.Get(),
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &flags);
    if (result != SQLITE_OK) {
        FailToRead(file, sqlite3_errstr(result));
    }
    const sqlite3_io_methods& methods = *opened.Get()->pMethods;
    // Not the layer's own size, which says none for a file of one byte, as SQLite takes it.
    StoreFileBytes read{.size = static_cast<uint64_t>(status.st_size)};
    read.bytes.resize(std::min<uint64_t>(read.size, count));
    for (size_t at = 0; at < read.bytes.size(); at += kReadChunk) {
        const size_t amount = std::min(kReadChunk, read.bytes.size() - at);
        // Short, too, when the file has shrunk since its size was read.
        result = methods.xRead(opened.Get(), read.bytes.data() + at, static_cast<int>(amount),
                               static_cast<sqlite3_int64>(at));
        if (result != SQLITE_OK) {
            FailToRead(file, sqlite3_errstr(result));
        }
    }
    return read;
}

bool IsReadFailure(int sqliteCode) {
    const int primary = sqliteCode & kPrimaryCode;
    return primary == SQLITE_IOERR || primary == SQLITE_NOMEM;
}

bool IsReadOfWholeStoreFailure(int extendedCode) {
    const int primary = extendedCode & kPrimaryCode;
    return extendedCode == SQLITE_IOERR_READ || extendedCode == SQLITE_IOERR_SHORT_READ ||
           extendedCode == SQLITE_IOERR_CORRUPTFS || primary == SQLITE_CORRUPT ||
           primary == SQLITE_NOTADB;
}

void ReadStoreFilesWhole(const StoreFiles& files) {
    ReadStoreFile(files.store);
    ReadStoreFile(files.log);
}

void FailUnreadable(const StoreFiles& files, std::string_view words) {
    ReadStoreFilesWhole(files);
    FailToRead(files.store, words);
}

}  // namespace marrowfen
