#include "engine/base/log.h"

#include <spdlog/common.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <sys/stat.h>

#include <memory>

namespace marrowfen::Log {
namespace {

constexpr size_t kFileBytes = size_t{1} << 20;
constexpr size_t kOlderFiles = 1;

struct Outputs {
    spdlog::logger console{"console", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::unique_ptr<spdlog::logger> file;
    Level consoleLevel = Level::Warning;
    Listener listener;

    Outputs() {
        console.set_level(spdlog::level::debug);
        console.set_pattern("[%l] %v");
    }
};

Outputs& TheOutputs() {
    static Outputs outputs;
    return outputs;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    switch (level) {
        case Level::Debug: return spdlog::level::debug;
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void SetConsoleLevel(Level level) {
    TheOutputs().consoleLevel = level;
}

void OpenFile(const std::string& path) {
    TheOutputs().file.reset();
    // A pipe in its place would hold the start for good, and a device is no log.
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        Warning("the log is not kept in {}: it is not a regular file", path);
        return;
    }
    std::shared_ptr<spdlog::sinks::rotating_file_sink_st> sink;
    try {
        sink =
            std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kFileBytes, kOlderFiles);
    } catch (const spdlog::spdlog_ex& error) {
        Warning("the log is not kept in {}: {}", path, error.what());
        return;
    }
    auto file = std::make_unique<spdlog::logger>("file", std::move(sink));
    file->set_pattern("%Y-%m-%d %T.%e [%l] %v");
    file->flush_on(spdlog::level::warn);
    // A full disk must not turn every later line into a complaint on the console.
    file->set_error_handler([](const std::string&) {});
    TheOutputs().file = std::move(file);
}

void SetListener(Listener listener) {
    TheOutputs().listener = std::move(listener);
}

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    Outputs& outputs = TheOutputs();
    const bool toConsole = level >= outputs.consoleLevel;
    const bool toFile = outputs.file && level >= Level::Info;
    if (!toConsole && !toFile && !outputs.listener) {
        return;
    }
    const std::string line = fmt::vformat(format, args);
    if (toConsole) {
        outputs.console.log(ToSpdlog(level), line);
    }
    if (toFile) {
        outputs.file->log(ToSpdlog(level), line);
    }
    if (outputs.listener) {
        outputs.listener(level, line);
    }
}

}  // namespace marrowfen::Log
