// The driver's language: one command a line, one JSON object in answer (docs/driving.md).
#pragma once

#include <string>

#include "engine/base/json.h"

namespace marrowfen {

class Driver;

// A bad command answers {"error": "..."} and changes nothing.
Json Execute(Driver& driver, const std::string& line);

}  // namespace marrowfen
