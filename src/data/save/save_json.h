// The save as a JSON document.
#pragma once

#include "data/save/save_data.h"
#include "engine/base/json.h"

namespace marrowfen {

Json ToJson(const SaveData& save);
// A missing or null key keeps its default and an unknown one is ignored; a wrong type fails.
SaveData SaveFromJson(const Json& document);

}  // namespace marrowfen
