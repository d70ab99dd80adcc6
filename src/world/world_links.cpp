/*
 * Gives its callers the WorldLinks object that Shared holds.
 */
#include "world/world_links.h"

#include "engine/scene/runtime.h"

namespace marrowfen {

WorldLinks& Links() {
    return Shared<WorldLinks>();
}

}  // namespace marrowfen
