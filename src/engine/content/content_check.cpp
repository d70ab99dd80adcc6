#include "engine/content/content_check.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/failure.h"
#include "engine/content/resources.h"

namespace marrowfen {

void CheckContent() {
    const Json index = Resources::Read("Index");
    for (const Json& path : index.AsArray()) {
        const std::ifstream file(Resources::FileOf(path.AsString() + ".json"), std::ios::binary);
        if (!file) {
            Fail("the content \"{}\" is missing", path.AsString());
        }
        std::ostringstream text;
        text << file.rdbuf();
        // Only checking the form is several times as fast as building the values.
        if (!nlohmann::json::accept(text.view())) {
            Fail("the content \"{}\" is damaged", path.AsString());
        }
    }
}

}  // namespace marrowfen
