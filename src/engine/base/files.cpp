/*
 * Reads whole files, and writes them by way of a hidden file that takes the target's name only
 * once its bytes are on the disk. ReplaceFile runs that path in full: WriteHiddenFile creates,
 * fills, syncs and closes, then RenameOver swaps the name in and syncs the folder. PlaceNewFile is
 * the other ending, for a name that must still be free. OpenFile owns the descriptors throughout,
 * so a Failure thrown midway still closes them.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/base/failure.h"

namespace marrowfen {
namespace {

namespace fs = std::filesystem;

// What a new file gets when nothing else asks: readable by all, writable by its owner.
constexpr mode_t kNewFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
constexpr size_t kReadChunk = 64 * 1024;
// mkstemp's own part of the name.
constexpr std::string_view kUniqueSuffix = "XXXXXX";

[[noreturn]] void FailOn(const fs::path& path, std::string_view doing) {
    // Taken before the message is built, since building it may allocate and change errno.
    const std::string reason = SystemError();
    Fail("{} cannot be {}: {}", path.string(), doing, reason);
}

std::string HiddenPrefix(const fs::path& path) {
    return "." + path.filename().string() + ".";
}

}  // namespace

std::string SystemError() {
    return std::error_code(errno, std::generic_category()).message();
}

OpenFile::OpenFile(OpenFile&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
    // The descriptor held until now passes to `other`, whose destructor closes it.
    std::swap(_descriptor, other._descriptor);
    return *this;
}

OpenFile::~OpenFile() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

void OpenFile::Close(const std::string& path) {
    // The descriptor is given up before the result is known, so the destructor cannot close it a
    // second time, by when the number might belong to another file.
    if (close(std::exchange(_descriptor, -1)) != 0) {
        FailOn(path, "written");
    }
}

std::optional<std::string> TryReadFile(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting for a pipe's writer. The type is then asked of the
    // open descriptor rather than the path, so it describes the very file that is read.
    const OpenFile file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Descriptor(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    try {
        return ReadAll(file, path);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

std::string ReadAll(const OpenFile& file, const std::string& path) {
    std::string bytes;
    std::array<char, kReadChunk> chunk{};
    for (;;) {
        const ssize_t count = read(file.Descriptor(), chunk.data(), chunk.size());
        if (count == 0) {
            return bytes;
        }
        // A read may return less than a chunk, so only a count of 0 ends the loop. One interrupted
        // by a signal is simply tried again.
        if (count > 0) {
            bytes.append(chunk.data(), static_cast<size_t>(count));
        } else if (errno != EINTR) {
            FailOn(path, "read");
        }
    }
}

void WriteAll(const OpenFile& file, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        const ssize_t count = write(file.Descriptor(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) {
            FailOn(path, "written");
        }
        // A short write drops only what was taken. After an interruption the count is -1, which
        // becomes 0, and the same bytes are offered again.
        bytes.remove_prefix(static_cast<size_t>(std::max<ssize_t>(count, 0)));
    }
}

bool LeavesRoom(const fs::path& folder, uintmax_t bytes, uintmax_t keptFree) {
    struct statvfs disk {};
    if (statvfs(folder.empty() ? "." : folder.c_str(), &disk) != 0) {
        return true;
    }
    const uintmax_t block = std::max<uintmax_t>(disk.f_frsize, 1);
    const uintmax_t free = uintmax_t{disk.f_bavail} * block;
    // Appended bytes take at most this many whole blocks, however the file's last one is filled.
    const uintmax_t taken = (bytes + block - 1) / block * block;
    // With blocks of 4,096, 5,000 bytes take 8,192. The first comparison keeps the unsigned
    // subtraction from wrapping when the disk has less than that.
    return free >= taken && free - taken >= keptFree;
}

void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const fs::path name = folder.empty() ? fs::path(".") : folder;
    const OpenFile file(open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!file.IsOpen() || fsync(file.Descriptor()) != 0) {
        FailOn(name, "synced");
    }
}

fs::path WriteHiddenFile(const fs::path& path, std::string_view bytes) {
    // Beside the target, since a rename only stays whole within one file system.
    std::string hidden =
        (path.parent_path() / (HiddenPrefix(path) + std::string(kUniqueSuffix))).string();
    // mkstemp writes the name it chose into `hidden`, which the steps below rely on, and creates
    // the file for its owner alone, hence the fchmod.
    OpenFile file(mkstemp(hidden.data()));
    if (!file.IsOpen()) {
        FailOn(path, "written");
    }
    try {
        if (fchmod(file.Descriptor(), kNewFileMode) != 0) {
            FailOn(hidden, "written");
        }
        WriteAll(file, bytes, hidden);
        // Must come before the rename: otherwise a power cut could leave the new name on a file
        // whose bytes had not reached the disk.
        if (fsync(file.Descriptor()) != 0) {
            FailOn(hidden, "synced");
        }
        // Closed here rather than by the destructor, so that an error still counts as a failed
        // write and removes the file.
        file.Close(hidden);
    } catch (const Failure&) {
        std::remove(hidden.c_str());
        throw;
    }
    return hidden;
}

bool IsHiddenFileOf(const fs::path& name, const fs::path& path) {
    const std::string prefix = HiddenPrefix(path);
    const std::string text = name.filename().string();
    // For "save.dat" the prefix is ".save.dat.", so ".save.dat.aB3xY9" matches, while a longer
    // ending or one with a dot does not.
    return text.size() == prefix.size() + kUniqueSuffix.size() && text.starts_with(prefix) &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(prefix.size()), text.end(),
                       [](unsigned char letter) { return std::isalnum(letter) != 0; });
}

void RenameOver(const fs::path& written, const fs::path& path) {
    if (std::rename(written.c_str(), path.c_str()) != 0) {
        const std::string reason = SystemError();
        std::remove(written.c_str());
        Fail("{} cannot be written: {}", path.string(), reason);
    }
    SyncFolder(path.parent_path());
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
    RenameOver(WriteHiddenFile(path, bytes), path);
}

bool PlaceNewFile(const fs::path& written, const fs::path& path) {
    if (renameat2(AT_FDCWD, written.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    // A file system that cannot rename so: a hard link is never made over anything either.
    if (errno != EINVAL && errno != ENOSYS) {
        FailOn(path, "written");
    }
    // The file has both names until the unlink, so a kill in between leaves the finished target
    // and a spare hidden name.
    if (link(written.c_str(), path.c_str()) != 0) {
        if (errno == EEXIST) {
            return false;
        }
        FailOn(path, "written");
    }
    if (unlink(written.c_str()) != 0) {
        FailOn(written, "removed");
    }
    return true;
}

}  // namespace marrowfen
