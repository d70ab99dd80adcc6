#include "engine/platform/settings.h"

#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "engine/scene/runtime.h"

namespace marrowfen {

Settings::Settings() {
    const std::string& profile = Runtime::Current().Options().profileDir;
    const std::string path = fmt::format("{}/{}", profile, kFileName);
    const std::ifstream file(path);
    if (profile.empty() || !file) {
        return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    try {
        _values = Json::Parse(text.str()).AsObject();
    } catch (const Failure& error) {
        Log::Warning("{} is ignored: {}", path, error.what());
    }
}

std::string Settings::Text(std::string_view key, std::string_view fallback) const {
    const Json* value = _values.Find(key);
    return value && value->IsString() ? value->AsString() : std::string(fallback);
}

}  // namespace marrowfen
