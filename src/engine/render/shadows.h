// Keeps the sun's shadows up to date with little work in any one frame: a caster that comes or goes
// redraws only its own area, and the map for a moving view is drawn ahead of need, a strip a frame,
// while the old one still serves. Part of the Renderer.
#pragma once

#include <optional>

#include "engine/render/frame_stats.h"
#include "engine/render/quality.h"
#include "engine/render/shadow_map.h"

namespace marrowfen {

class Scenery;

class Shadows {
public:
    explicit Shadows(Scenery& scenery);

    // Afterwards Map() covers the view. In Fine quality it is never behind in sharpness either.
    void Update(const View& view, Quality quality, FrameStats& stats);
    const ShadowMap& Map() const { return _isOutrun ? _wide : _current; }

private:
    void Redraw(ShadowMap& map, const ShadowMap::Area& area, const View& view, FrameStats& stats);
    void UpdateWide(const View& view, Vec3 sun, FrameStats& stats);
    void ContinueNext(const View& view, int rows, FrameStats& stats);

    Scenery& _scenery;
    gl::Program _program;
    ShadowMap _current;
    ShadowMap _next;
    // How many rows of the next map are drawn; none while it is not wanted.
    std::optional<int> _rowsDrawn;
    // Blurred, but over a whole campus: it stands in while a view has outrun the current map.
    ShadowMap _wide;
    bool _isOutrun = false;
};

}  // namespace marrowfen
