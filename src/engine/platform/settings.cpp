#include "engine/platform/settings.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/runtime.h"

namespace marrowfen {

Settings::Settings() {
    const std::string& profile = Runtime::Current().Options().profileDir;
    const std::string path = fmt::format("{}/{}", profile, kFileName);
    const std::optional<std::string> text = TryReadFile(path);
    if (profile.empty() || !text) {
        return;
    }
    try {
        _values = Json::Parse(*text).AsObject();
    } catch (const Failure& error) {
        Log::Warning("{} is ignored: {}", path, error.what());
    }
}

std::string Settings::Text(std::string_view key, std::string_view fallback) const {
    const Json* value = _values.Find(key);
    return value && value->IsString() ? value->AsString() : std::string(fallback);
}

}  // namespace marrowfen
