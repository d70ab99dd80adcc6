// Builds a model, a template or a scene to be looked at, outside any game: of its components only
// those that can be seen are kept.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace marrowfen {

bool IsModel(const std::string& path);
Node& BuildSubject(const std::string& path, Node& parent);

}  // namespace marrowfen
