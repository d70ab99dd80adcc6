#include "engine/base/log.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "support/odd_files.h"
#include "support/process.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

namespace fs = std::filesystem;

// A pipe in the log's place would hold the start for good; the game goes on without the file.
TEST(LogTest, AnythingButARegularFileInPlaceOfTheLogIsPassedOverWithAWarning) {
    const TempDir folder;
    const fs::path file = fs::path(folder.Path()) / "marrowfen.log";
    const HangLimit limit(30);
    for (const auto& [kind, make] : OddFiles()) {
        SCOPED_TRACE(kind);
        fs::remove_all(file);
        make(file);
        const fs::file_type type = fs::symlink_status(file).type();
        const LogRecord log;
        Log::OpenFile(file.string(), 0);
        Log::Info("a line that has nowhere to go");
        EXPECT_EQ(log.Count("the log is not kept in"), 1);
        EXPECT_EQ(fs::symlink_status(file).type(), type) << "left as it was";
    }
    fs::remove_all(file);
    Log::OpenFile(file.string(), 0);
    Log::Warning("a line that is kept");
    // A folder in its place closes the file, so that later tests log nowhere.
    Log::OpenFile(folder.Path(), 0);
    EXPECT_THAT(ReadFile(file.string()), testing::HasSubstr("a line that is kept"));
}

}  // namespace
}  // namespace marrowfen
