// Keeps the sun's shadows up to date with little work in any one frame: a caster that comes or goes
// redraws only its own area, and the map for a moving view is drawn ahead of need, a strip a frame,
// while the old one still serves. Part of the Renderer.
#pragma once

#include <array>
#include <optional>

#include "engine/render/frame_stats.h"
#include "engine/render/quality.h"
#include "engine/render/shadow_map.h"

namespace marrowfen {

class Scenery;

class Shadows {
public:
    Shadows();

    // Afterwards Map() covers the view. In Fine quality it is never behind in sharpness either.
    void Update(Scenery& scenery, const View& view, Quality quality, FrameStats& stats);
    const ShadowMap& Map() const { return _maps.front(); }

private:
    // The one in use, and the next.
    std::array<ShadowMap, 2> _maps;
    // How many rows of the next map are drawn; none while it is not wanted.
    std::optional<int> _rowsDrawn;
    float _lastHalfHeight = 0;
    gl::Program _program;
};

}  // namespace marrowfen
