#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/files.h"

namespace marrowfen {

std::string ProgramPath(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

std::string ReadFile(const std::string& path) {
    return TryReadFile(path).value_or("");
}

bool Eventually(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

Process::Process(std::vector<std::string> command, std::string_view input) {
    const std::string& folder = _files.Path();
    std::ofstream(folder + "/input") << input;
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    const auto open = [&](int stream, const char* file, int flags) {
        posix_spawn_file_actions_addopen(&streams, stream, (folder + file).c_str(), flags, S_IRWXU);
    };
    open(STDIN_FILENO, "/input", O_RDONLY);
    open(STDOUT_FILENO, "/output", O_WRONLY | O_CREAT);
    open(STDERR_FILENO, "/errors", O_WRONLY | O_CREAT);

    std::vector<char*> words(command.size() + 1);
    for (size_t i = 0; i < command.size(); ++i) {
        words[i] = command[i].data();
    }
    const int error = posix_spawnp(&_id, words[0], &streams, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) {
        Fail("{} cannot be started", command.front());
    }
}

Process::~Process() {
    if (IsRunning()) {
        Signal(SIGKILL);
        waitpid(_id, nullptr, 0);
    }
}

bool Process::IsRunning() {
    if (int status = 0; !_status && waitpid(_id, &status, WNOHANG) == _id) {
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return !_status;
}

void Process::Signal(int number) const {
    if (!_status) {
        kill(_id, number);
    }
}

int Process::Wait() {
    if (!Eventually([this] { return !IsRunning(); })) {
        Fail("the program did not end: {}", Errors());
    }
    return *_status;
}

}  // namespace marrowfen
