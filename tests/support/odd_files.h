// What can stand in the place of a file that the game opens, but is no regular file: each must be
// passed over or refused, and never opened to wait on or to write into.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace marrowfen {

struct OddFile {
    const char* kind;
    // Makes one at the path; a link's pipe goes beside it.
    std::function<void(const std::filesystem::path&)> make;
};

inline std::vector<OddFile> OddFiles() {
    namespace fs = std::filesystem;
    const auto pipe = [](const fs::path& path) {
        ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0) << path;
    };
    return {
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
        {"a device", [](const fs::path& path) { fs::create_symlink("/dev/null", path); }},
        {"a link to a pipe",
         [pipe](const fs::path& path) {
             const fs::path target = path.string() + ".pipe";
             pipe(target);
             fs::create_symlink(target.filename(), path);
         }},
        {"a pipe", pipe},
    };
}

}  // namespace marrowfen
