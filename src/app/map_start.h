// The routines that a campus starts once its registry is built. They run on its GameManager, so
// they end with the scene or when a campus change stops them.
#pragma once

#include "world/world_links.h"

namespace marrowfen {

class MapRoutines final : public MapStartLink {
public:
    void StartRoutines(GameManager& manager) override;
};

}  // namespace marrowfen
