/*
 * Walks the paths listed in "Index" and checks the JSON file of each, plus the .wav beside it for
 * paths under "Audio/"; the first failure ends the walk.
 */
#include "engine/content/content_check.h"

#include <nlohmann/json.hpp>

#include "engine/audio/wave.h"
#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/content/resources.h"

namespace marrowfen {
namespace {

void CheckJson(const std::string& path) {
    const std::optional<std::string> text = TryReadFile(Resources::FileOf(path + ".json"));
    if (!text) {
        Fail("the content \"{}\" is missing", path);
    }
    // Only checking the form is several times as fast as building the values.
    if (!nlohmann::json::accept(*text)) {
        Fail("the content \"{}\" is damaged", path);
    }
}

}  // namespace

void CheckContent() {
    const Json index = Resources::Read("Index");
    for (const Json& entry : index.AsArray()) {
        const std::string& path = entry.AsString();
        CheckJson(path);
        if (path.starts_with("Audio/")) {
            Wave::Check(Resources::FileOf(path + ".wav"));
        }
    }
}

}  // namespace marrowfen
