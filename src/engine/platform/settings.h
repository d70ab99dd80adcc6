// The texts in the profile's settings.json, reached as Shared<Settings>() and read on first use.
// The game never writes the file. One that is missing or damaged holds nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace marrowfen {

class Settings {
public:
    static constexpr std::string_view kFileName = "settings.json";

    Settings();

    std::string Text(std::string_view key, std::string_view fallback = {}) const;

private:
    Json _values = Json::Object();
};

}  // namespace marrowfen
