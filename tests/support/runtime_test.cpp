#include "support/runtime_test.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/content/template.h"

namespace marrowfen {

void PrintTo(const Json& json, std::ostream* out) {
    *out << json.Dump();
}

TempDir::TempDir() : _path(std::filesystem::temp_directory_path() / "marrowfen-XXXXXX") {
    if (!mkdtemp(_path.data())) {
        Fail("cannot make {}", _path);
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

HangLimit::HangLimit(unsigned seconds) {
    alarm(seconds);
}

HangLimit::~HangLimit() {
    alarm(0);
}

LogRecord::LogRecord() {
    Log::SetListener([this](Log::Level, std::string_view line) { _lines.emplace_back(line); });
}

LogRecord::~LogRecord() {
    Log::SetListener(nullptr);
}

int LogRecord::Count(std::string_view text) const {
    const auto holdsText = [text](const std::string& line) {
        return line.find(text) != std::string::npos;
    };
    return static_cast<int>(std::ranges::count_if(_lines, holdsText));
}

RuntimeTest::RuntimeTest() {
    options.profileDir = profile.Path();
    options.wallClock = [this] { return static_cast<int64_t>(wallClockMs); };
    Restart();
}

RuntimeTest::~RuntimeTest() {
    EndRuntime();
}

void RuntimeTest::EndRuntime() {
    if (runtime) {
        EXPECT_EQ(runtime->FailureCount(), _expectedFailures) << runtime->LastFailure();
        const int reported = Logged(" failed: ");
        runtime.reset();
        EXPECT_EQ(Logged(" failed: "), reported) << "while the runtime ended";
    }
    _expectedFailures = 0;
}

void RuntimeTest::Restart() {
    EndRuntime();
    runtime = std::make_unique<Runtime>(options);
}

void RuntimeTest::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        wallClockMs += 1000.0 / 60;
        runtime->Frame(kFrame);
    }
}

void RuntimeTest::RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

Node& RuntimeTest::Build(std::string_view description, Node* parent) {
    return Template(Json::Parse(description), "test").Instantiate(parent);
}

void RuntimeTest::ExpectFailure(std::string_view text) {
    EXPECT_EQ(runtime->FailureCount(), ++_expectedFailures);
    EXPECT_NE(runtime->LastFailure().find(text), std::string::npos) << runtime->LastFailure();
}

}  // namespace marrowfen
