// Takes one picture of a subject, with the game's camera angle and light.
#pragma once

#include <string>

#include "engine/render/picture.h"
#include "options.h"

namespace marrowfen {

// Also prints a line about the subject's triangles.
Picture TakePicture(const std::string& path, float time, const ViewOptions& options);

}  // namespace marrowfen
