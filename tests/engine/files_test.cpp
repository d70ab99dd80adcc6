/*
 * Tries TryReadFile on a folder that holds one of each kind of entry, and on a device, and expects
 * bytes from a regular file or a link to one and nothing from the rest.
 */
#include "engine/base/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "support/runtime_test.h"

namespace marrowfen {
namespace {

namespace fs = std::filesystem;

TEST(FilesTest, OnlyARegularFileIsReadAndNothingElseIsWaitedOn) {
    const TempDir folder;
    const fs::path in(folder.Path());
    // The unnamed stream closes at the end of this statement, so the bytes are written before
    // anything reads them.
    std::ofstream(in / "plain") << "bytes";
    fs::create_symlink(in / "plain", in / "link");
    ASSERT_EQ(mkfifo((in / "pipe").c_str(), S_IRUSR | S_IWUSR), 0);
    fs::create_symlink(in / "pipe", in / "link to a pipe");
    fs::create_directory(in / "folder");
    const std::pair<fs::path, std::optional<std::string>> cases[] = {
        {in / "plain", "bytes"},        {in / "link", "bytes"},
        {in / "missing", std::nullopt}, {in / "folder", std::nullopt},
        {"/dev/null", std::nullopt},    {in / "link to a pipe", std::nullopt},
        {in / "pipe", std::nullopt},
    };
    // Opening a pipe that has no writer can block for ever, hence the limit around the loop.
    const HangLimit limit(30);
    for (const auto& [path, read] : cases) {
        EXPECT_EQ(TryReadFile(path.string()), read) << path.filename();
    }
}

}  // namespace
}  // namespace marrowfen
