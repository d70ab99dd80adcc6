// Looks the baked content over before the game relies on it.
#pragma once

namespace marrowfen {

// Fails, naming it, on the first resource of the baker's index that is missing or damaged. A clip's
// samples count as part of it.
void CheckContent();

}  // namespace marrowfen
