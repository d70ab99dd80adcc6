/*
 * Checks how Settings reads settings.json from the profile folder. A plain file, or a link to one,
 * is read, and a missing one gives the defaults silently; anything else in its place, or a key
 * whose value is not a text, gives the default and one warning. Server restarts the runtime, so
 * each call reads the file afresh, and the log's count of lines before and after shows what that
 * start reported.
 */
#include "engine/platform/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "support/runtime_test.h"

namespace marrowfen {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kNotPlain = "it is not a plain file";
constexpr const char* kUnreadable = "it cannot be read";
constexpr std::string_view kFromThePipe = R"({"server": "from the pipe"})";

// Should the settings wait on a pipe, this writes to it after a while, so that the test fails
// instead of hanging.
class PipeWriter {
public:
    explicit PipeWriter(std::string path)
        : _thread([path = std::move(path)](const std::stop_token& stop) {
              // Waits up to 5 seconds in steps of 10 ms, so a request to stop is met within about
              // one step and a passing test is not held up.
              for (auto waited = 0ms; waited < 5s && !stop.stop_requested(); waited += 10ms) {
                  std::this_thread::sleep_for(10ms);
              }
              // lstat does not follow links, so only a pipe lying at the path itself is written
              // to; for the other kinds the thread just ends.
              struct stat status {};
              if (stop.stop_requested() || lstat(path.c_str(), &status) != 0 ||
                  !S_ISFIFO(status.st_mode)) {
                  return;
              }
              // Without O_NONBLOCK the open would itself wait for a reader. With it, it fails when
              // nobody has the pipe open, and nothing is written.
              const int pipe = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
              if (pipe >= 0) {
                  EXPECT_GT(write(pipe, kFromThePipe.data(), kFromThePipe.size()), 0);
                  close(pipe);
              }
          }) {}

private:
    // Its destructor asks the thread to stop and joins it, so no writer outlives its round of the
    // test.
    std::jthread _thread;
};

class SettingsTest : public RuntimeTest {
protected:
    // The server as a new start reads it.
    std::string Server() {
        Restart();
        return Shared<Settings>().Text("server", "default");
    }

    const std::string file = profile.Path() + "/settings.json";
};

TEST_F(SettingsTest, OnlyAPlainFileIsReadAndAnythingElseIsNamedInOneWarning) {
    const std::string plain = profile.Path() + "/plain.json";
    std::ofstream(plain) << R"({"server": "https://example.org"})";
    fs::create_symlink(plain, file);
    EXPECT_EQ(Server(), "https://example.org");
    // Takes away the link, not the file it names.
    fs::remove(file);
    EXPECT_EQ(Server(), "default");
    EXPECT_EQ(Logged("settings.json"), 0) << "a missing file is no fault";

    const struct {
        const char* kind;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"a pipe", [this] { ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0); }, kNotPlain},
        {"a folder", [this] { fs::create_directory(file); }, kNotPlain},
        {"a device", [this] { fs::create_symlink("/dev/null", file); }, kNotPlain},
        {"a loop of links", [this] { fs::create_symlink(file, file); }, kUnreadable},
    };
    for (const auto& [kind, make, reason] : cases) {
        // Clears the last round's entry: a link is removed itself, not followed, and the folder
        // goes because it is empty.
        fs::remove(file);
        make();
        const PipeWriter writer(file);
        const std::string warning = fmt::format("settings.json is ignored: {}", reason);
        // The log goes on through all rounds, so only the growth counts. One more line about the
        // file, and one more with this reason, mean that it is the same line.
        const int lines = Logged("settings.json");
        const int warnings = Logged(warning);
        EXPECT_EQ(Server(), "default") << kind;
        EXPECT_EQ(Logged("settings.json"), lines + 1) << kind;
        EXPECT_EQ(Logged(warning), warnings + 1) << kind;
    }
}

TEST_F(SettingsTest, AKeyThatIsNotATextIsNamedOnceAndLeavesItsDefault) {
    std::ofstream(file) << R"({"server": 5, "channel": [1], "sign": null, "url": {"a": "b"},
                               "positionId": true, "companyName": "马洛芬"})";
    Restart();
    const Settings& settings = Shared<Settings>();
    for (const char* key : {"server", "channel", "sign", "url", "positionId"}) {
        EXPECT_EQ(settings.Text(key, "default"), "default") << key;
        EXPECT_EQ(Logged(fmt::format("\"{}\" in", key)), 1) << key;
    }
    // The faulty keys beside it do not spoil a good one.
    EXPECT_EQ(settings.Text("companyName"), "马洛芬");
    EXPECT_EQ(Logged("companyName"), 0);
}

}  // namespace
}  // namespace marrowfen
