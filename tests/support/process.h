// Another program, run by a test. It is killed when this goes, should it still be running.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/runtime_test.h"

namespace marrowfen {

// One of this build's programs.
std::string ProgramPath(std::string_view name);
// A file's bytes; none when it is missing.
std::string ReadFile(const std::string& path);
// Asks every few milliseconds of real time; false when it has not held for two minutes.
bool Eventually(const std::function<bool()>& holds);

class Process {
public:
    // To change its environment, begin the command with "env".
    explicit Process(std::vector<std::string> command, std::string_view input = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool IsRunning();
    void Signal(int number) const;
    // Its exit status, or -1 when a signal ended it. Fails when it does not end.
    int Wait();

    // So far.
    std::string Output() const { return ReadFile(_files.Path() + "/output"); }
    std::string Errors() const { return ReadFile(_files.Path() + "/errors"); }

private:
    TempDir _files;
    pid_t _id = 0;
    std::optional<int> _status;
};

}  // namespace marrowfen
