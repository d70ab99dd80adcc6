// Short cuts that no player has, for setting up a test or a picture.
#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/json.h"

namespace marrowfen {
class Driver;
}

namespace marrowfen::Staging {

// The initial save with the tutorial finished, and the first login reward no longer due.
Json SaveWithoutTutorial();
// That, with both campuses unlocked, all built, at the top level and staffed, and money to spare.
Json FullyBuiltSave();

// Centres the view on a point of the ground, at an orthographic size.
void Look(Vec3 point, float zoom);
// Taps the target whose path ends so, first looking at it if need be. False when no tap can.
bool TapInWorld(Driver& driver, std::string_view path);
// As it is, with nothing of what its usual caller would hand it.
void ShowPopup(std::string_view name);

}  // namespace marrowfen::Staging
