#include "engine/base/log.h"

#include <spdlog/common.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <utility>

#include "engine/base/files.h"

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

// To the console and the listener, never the file.
void WriteBesideFile(Level level, const std::string& line) {
    Outputs& outputs = TheOutputs();
    if (level >= outputs.consoleLevel) {
        outputs.console.log(ToSpdlog(level), line);
    }
    if (outputs.listener) {
        outputs.listener(level, line);
    }
}

// The rotating file, given only the lines that leave the disk its kept room. Each goes to the disk
// at once, so that the free room the next is weighed against counts it.
class RoomKeepingSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    RoomKeepingSink(std::shared_ptr<spdlog::sinks::rotating_file_sink_st> file,
                    const std::string& path, uintmax_t keptFree)
        : _file(std::move(file)),
          _path(path),
          _folder(std::filesystem::path(path).parent_path()),
          _keptFree(keptFree) {}

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t formatted;
        formatter_->format(message, formatted);
        // A rotation only renames, so the line is all that it can take.
        if (!LeavesRoom(_folder, formatted.size(), _keptFree)) {
            if (!std::exchange(_hasWarned, true)) {
                WriteBesideFile(Level::Warning,
                                fmt::format("the log passes over lines while the disk of {} has "
                                            "less than {} bytes free beyond them",
                                            _path, _keptFree));
            }
            return;
        }
        _file->log(message);
        _file->flush();
    }

    void flush_() override { _file->flush(); }

    void set_formatter_(std::unique_ptr<spdlog::formatter> formatter) override {
        _file->set_formatter(formatter->clone());
        formatter_ = std::move(formatter);
    }

private:
    std::shared_ptr<spdlog::sinks::rotating_file_sink_st> _file;
    std::string _path;
    std::filesystem::path _folder;
    uintmax_t _keptFree;
    // Once a run, as every later line would meet it again.
    bool _hasWarned = false;
};

}  // namespace

void SetConsoleLevel(Level level) {
    TheOutputs().consoleLevel = level;
}

void OpenFile(const std::string& path, uintmax_t keptFree) {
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
    auto file = std::make_unique<spdlog::logger>(
        "file", std::make_shared<RoomKeepingSink>(std::move(sink), path, keptFree));
    file->set_pattern("%Y-%m-%d %T.%e [%l] %v");
    // A full disk must not turn every later line into a complaint on the console.
    file->set_error_handler([](const std::string&) {});
    TheOutputs().file = std::move(file);
}

void SetListener(Listener listener) {
    TheOutputs().listener = std::move(listener);
}

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    Outputs& outputs = TheOutputs();
    const bool toFile = outputs.file && level >= Level::Info;
    if (level < outputs.consoleLevel && !toFile && !outputs.listener) {
        return;
    }
    const std::string line = fmt::vformat(format, args);
    WriteBesideFile(level, line);
    if (toFile) {
        outputs.file->log(ToSpdlog(level), line);
    }
}

}  // namespace marrowfen::Log
