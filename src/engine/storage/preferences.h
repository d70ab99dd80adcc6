// Small values kept by key from one run to the next, reached as Shared<Preferences>(). A value is
// stored as it is set; reading one is cheap enough for every frame.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace marrowfen {

class Database;

class Preferences {
public:
    Preferences();

    // The fallback serves for a key that is missing or holds another kind of value.
    int GetInt(std::string_view key, int fallback = 0);
    float GetFloat(std::string_view key, float fallback = 0);
    std::string GetString(std::string_view key, std::string_view fallback = {});

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

private:
    std::optional<std::string>& Known(std::string_view key);

    Database& _database;
    std::map<std::string, std::optional<std::string>, std::less<>> _known;
};

}  // namespace marrowfen
