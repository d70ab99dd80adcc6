// The texts in the profile's settings.json, reached as Shared<Settings>() and read on first use.
// The game never writes the file. One that is missing, damaged or not a plain file holds nothing,
// and a key whose value is not a text is left out: each said in one warning, but for the missing.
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
