#include "engine/storage/store_files.h"

#include <sqlite3.h>

#include <cstring>

#include "engine/base/failure.h"

namespace marrowfen {
namespace {

// The primary code of a result: SQLite says "done, and a link was followed" in its extended bits.
constexpr int kPrimaryCode = 0xFF;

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

}  // namespace marrowfen
