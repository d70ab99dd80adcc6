// The process's log: standard error, and a size-bounded file once one is opened.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace marrowfen::Log {

enum class Level { Debug, Info, Warning, Error };

// Lines below this level stay off standard error. The file takes Info and above.
void SetConsoleLevel(Level level);
// Anything but a regular file in its place, or a file that cannot be opened, is passed over with a
// warning, and the game goes on without a file. A line that would leave less than `keptFree` bytes
// free on the file's disk is passed over, with one warning on the console, until room returns.
void OpenFile(const std::string& path, uintmax_t keptFree);

// Hears every line, whatever its level, until replaced; tests use it.
using Listener = std::function<void(Level, std::string_view)>;
void SetListener(Listener listener);

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace marrowfen::Log
