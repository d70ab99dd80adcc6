/*
 * Keeps numbers and strings as text in a map that is filled from the database on a key's first
 * use, so later reads stay in memory while changed values go to both.
 */
#include "engine/storage/preferences.h"

#include <cmath>

#include "engine/base/text_util.h"
#include "engine/scene/runtime.h"
#include "engine/storage/database.h"

namespace marrowfen {
namespace {

constexpr std::string_view kSection = "preferences";

}  // namespace

Preferences::Preferences() : _database(Shared<Database>()) {}

int Preferences::GetInt(std::string_view key, int fallback) {
    return TryParse<int>(GetString(key)).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const std::optional<float> value = TryParse<float>(GetString(key));
    return value && std::isfinite(*value) ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Known(key).value_or(std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    SetString(key, fmt::format("{}", value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    // An empty optional differs from every string, so setting a missing key to "" still stores it,
    // while setting "5" over "5" writes nothing.
    if (std::optional<std::string>& known = Known(key); known != value) {
        known = value;
        _database.Put(kSection, key, value);
    }
}

std::optional<std::string>& Preferences::Known(std::string_view key) {
    auto found = _known.find(key);
    if (found == _known.end()) {
        // A missing key is kept as an empty optional, so it too is looked up only once.
        found = _known.emplace(key, _database.Get(kSection, key)).first;
    }
    return found->second;
}

}  // namespace marrowfen
