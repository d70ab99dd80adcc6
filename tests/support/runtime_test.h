// The fixture of every test that needs a runtime. It fails the test on any failure that the
// runtime caught and the test did not expect.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace marrowfen {

// For GoogleTest's messages.
void PrintTo(const Json& json, std::ostream* out);

// A fresh folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

// Ends the test program should it still be running when the seconds are up, so that a test that
// would wait for good, on a pipe say, fails instead of hanging.
class HangLimit {
public:
    explicit HangLimit(unsigned seconds);
    HangLimit(const HangLimit&) = delete;
    HangLimit& operator=(const HangLimit&) = delete;
    ~HangLimit();
};

// Keeps every line that is logged while it lives.
class LogRecord {
public:
    LogRecord();
    LogRecord(const LogRecord&) = delete;
    LogRecord& operator=(const LogRecord&) = delete;
    ~LogRecord();

    // How many lines hold the text.
    int Count(std::string_view text) const;

private:
    std::vector<std::string> _lines;
};

class RuntimeTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0F / 60;

    RuntimeTest();
    ~RuntimeTest() override;

    // Ends the runtime without quitting, as a kill would, and starts another from `options`.
    void Restart();
    void RunFrames(int frames);
    void RunSeconds(float seconds);
    // Builds a tree from a node description written as JSON.
    static Node& Build(std::string_view description, Node* parent = nullptr);

    // How many log lines so far hold the text.
    int Logged(std::string_view text) const { return _log.Count(text); }
    // Checks that exactly one more failure was caught, and that its message holds the text.
    void ExpectFailure(std::string_view text);

    TempDir profile;
    // The wall clock, which moves with the frames. It begins at 2026-03-02 12:00 UTC.
    double wallClockMs = 1'772'452'800'000;
    RuntimeOptions options;
    std::unique_ptr<Runtime> runtime;

private:
    void EndRuntime();

    LogRecord _log;
    int _expectedFailures = 0;
};

}  // namespace marrowfen
