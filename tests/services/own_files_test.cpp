#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "services/analytics.h"
#include "services/sdk/house_sdk.h"
#include "services/sdk/publisher_sdk.h"
#include "support/runtime_test.h"

namespace marrowfen {
namespace {

namespace fs = std::filesystem;

class OwnFilesTest : public RuntimeTest {};

// The game's own files leave the room that the saves need on their disk. That room moves with
// other tests, so the figures kept free lie far from it: above any disk's, or far below.
TEST_F(OwnFilesTest, TheGamesOwnFilesAreWrittenOnlyWhileTheirDiskKeepsItsRoom) {
    struct Writer {
        const char* name;
        fs::path file;
        std::function<void(uintmax_t keptFree)> open;
        std::function<void(int line)> write;
    };
    const fs::path folder = profile.Path();
    const std::vector<Writer> writers{
        {"the analytics", folder / HouseSdk::kEventFile,
         [](uintmax_t keptFree) { InstallSdk(std::make_unique<HouseSdk>(keptFree)); },
         [](int line) {
             SendAnalytics("line", {{"text", fmt::format("line {} of the test", line)}});
         }},
        {"the log", folder / "marrowfen.log",
         [&folder](uintmax_t keptFree) {
             Log::OpenFile((folder / "marrowfen.log").string(), keptFree);
         },
         [](int line) { Log::Info("line {} of the test", line); }},
    };
    struct Case {
        uintmax_t keptFree;
        bool isWritten;
    };
    constexpr int kLines = 30;
    for (const Writer& writer : writers) {
        for (const Case& each : {Case{0, true}, Case{uintmax_t{64} << 10, true},
                                 Case{std::numeric_limits<uintmax_t>::max(), false}}) {
            SCOPED_TRACE(fmt::format("{} keeping {} bytes free", writer.name, each.keptFree));
            fs::remove(writer.file);
            Restart();
            writer.open(each.keptFree);
            const LogRecord log;
            for (int line = 0; line < kLines; ++line) {
                writer.write(line);
            }
            const std::string written = TryReadFile(writer.file).value_or("");
            if (each.isWritten) {
                for (int line = 0; line < kLines; ++line) {
                    EXPECT_THAT(written, testing::HasSubstr(fmt::format("line {} of", line)));
                }
            } else {
                EXPECT_EQ(written, "");
            }
            EXPECT_EQ(log.Count("bytes free beyond them"), each.isWritten ? 0 : 1);
        }
    }
    // A folder in its place closes the log, opened last, so that later tests log nowhere.
    Log::OpenFile(folder.string(), 0);
}

}  // namespace
}  // namespace marrowfen
