#include "engine/platform/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

constexpr std::string_view kNotPlain = "it is not a plain file";

std::optional<std::string> Ignored(const std::string& path, std::string_view reason) {
    Log::Warning("{} is ignored: {}", path, reason);
    return std::nullopt;
}

std::optional<std::string> Unreadable(const std::string& path, std::string_view reason) {
    return Ignored(path, fmt::format("it cannot be read ({})", reason));
}

// Only a plain file is opened, and without waiting, so that a pipe or a device in its place cannot
// hold the start. None, and one warning, when anything else is there; none alone when nothing is.
std::optional<std::string> ReadPlainFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return errno == ENOENT ? std::nullopt : Unreadable(path, SystemError());
    }
    if (!S_ISREG(status.st_mode)) {
        return Ignored(path, kNotPlain);
    }
    // Checked again once open, since something else may have taken its place meanwhile.
    const OpenFile file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen() || fstat(file.Descriptor(), &status) != 0) {
        return Unreadable(path, SystemError());
    }
    if (!S_ISREG(status.st_mode)) {
        return Ignored(path, kNotPlain);
    }
    try {
        return ReadAll(file, path);
    } catch (const Failure& error) {
        return Ignored(path, error.what());
    }
}

}  // namespace

Settings::Settings() {
    const std::string& profile = Runtime::Current().Options().profileDir;
    if (profile.empty()) {
        return;
    }
    const std::string path = fmt::format("{}/{}", profile, kFileName);
    const std::optional<std::string> text = ReadPlainFile(path);
    if (!text) {
        return;
    }
    try {
        const Json read = Json::Parse(*text);
        Json::Object texts;
        for (const auto& [key, value] : read.AsObject()) {
            if (value.IsString()) {
                texts.emplace_back(key, value);
            } else {
                Log::Warning("\"{}\" in {} is ignored: it is not a text", key, path);
            }
        }
        _values = std::move(texts);
    } catch (const Failure& error) {
        Log::Warning("{} is ignored: {}", path, error.what());
    }
}

std::string Settings::Text(std::string_view key, std::string_view fallback) const {
    const Json* value = _values.Find(key);
    return value ? value->AsString() : std::string(fallback);
}

}  // namespace marrowfen
