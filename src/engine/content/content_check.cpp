#include "engine/content/content_check.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/wave.h"
#include "engine/base/failure.h"
#include "engine/content/resources.h"

namespace marrowfen {
namespace {

void CheckJson(const std::string& path) {
    const std::ifstream file(Resources::FileOf(path + ".json"), std::ios::binary);
    if (!file) {
        Fail("the content \"{}\" is missing", path);
    }
    std::ostringstream text;
    text << file.rdbuf();
    // Only checking the form is several times as fast as building the values.
    if (!nlohmann::json::accept(text.view())) {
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
