#include "engine/base/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/base/failure.h"

namespace marrowfen {
namespace {

// What a new file gets when nothing else asks: readable by all, writable by its owner.
constexpr mode_t kNewFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;

std::string LastError() {
    return std::error_code(errno, std::generic_category()).message();
}

// False, with errno, when not all of them could be written.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(std::max<ssize_t>(count, 0)));
    }
    return true;
}

}  // namespace

std::optional<std::string> TryReadFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::filesystem::path target(path);
    // Hidden, and beside the target, since a rename only stays whole within one file system.
    std::string temporary =
        (target.parent_path() / fmt::format(".{}.XXXXXX", target.filename().string())).string();
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        Fail("{} cannot be written: {}", path, LastError());
    }
    std::string reason;
    if (fchmod(descriptor, kNewFileMode) != 0 || !WriteAll(descriptor, bytes)) {
        reason = LastError();
    }
    if (close(descriptor) != 0 && reason.empty()) {
        reason = LastError();
    }
    if (reason.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) {
        reason = LastError();
    }
    if (!reason.empty()) {
        std::remove(temporary.c_str());
        Fail("{} cannot be written: {}", path, reason);
    }
}

}  // namespace marrowfen
