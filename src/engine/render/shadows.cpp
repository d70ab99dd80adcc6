/*
 * Keeps up to three shadow maps and decides in Update how much of each to draw. Changed casters
 * are redrawn first, in the maps that are in use; then the next map is aimed, or drawn further,
 * and swapped in when its last row is done. The scenery forgets its changed box once asked, so
 * each map must be mended in that one pass.
 */
#include "engine/render/shadows.h"

#include <algorithm>

#include "engine/render/scenery.h"
#include "engine/render/sun.h"

namespace marrowfen {
namespace {

constexpr int kTexels = ShadowMap::kTexels;
// 2048 / 8 = 256 rows, so a map spread over frames takes eight updates.
constexpr int kRowsInAFrame = kTexels / 8;
constexpr float kWideHalfHeight = 160;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 worldToClip;
void main() { gl_Position = worldToClip * vec4(position, 1.0); }
)";
constexpr std::string_view kFragmentShader = "void main() {}";

}  // namespace

Shadows::Shadows(Scenery& scenery) : _scenery(scenery), _program(kVertexShader, kFragmentShader) {}

void Shadows::Update(const View& view, Quality quality, FrameStats& stats) {
    if (const std::optional<Box> changed = _scenery.TakeChangedCasters()) {
        for (ShadowMap* map : {&_current, &_wide, _rowsDrawn ? &_next : nullptr}) {
            if (map && map->IsAimed()) {
                Redraw(*map, map->AreaOf(*changed), view, stats);
            }
        }
    }

    const Vec3 sun = Normalized(Sun::Current().direction);
    const bool spreadsWork = quality == Quality::Fast && view.IsOrthographic();
    if (spreadsWork) {
        UpdateWide(view, sun, stats);
    }
    // A map under way is given up only if it no longer covers the view, since aiming again loses
    // the rows drawn.
    if (_rowsDrawn ? !_next.Covers(view, sun) : !_current.Suits(view, sun)) {
        _next.Aim(view, sun);
        _rowsDrawn = 0;
    }
    ContinueNext(view, spreadsWork ? kRowsInAFrame : kTexels, stats);
    _isOutrun = spreadsWork && !_current.Covers(view, sun);
}

void Shadows::UpdateWide(const View& view, Vec3 sun, FrameStats& stats) {
    if (!_wide.Covers(view, sun)) {
        _wide.Aim(View::Orthographic(view.position, view.rotation,
                                     std::max(view.halfHeight, kWideHalfHeight), view.pixels),
                  sun);
        Redraw(_wide, {{0, 0}, {kTexels, kTexels}}, view, stats);
    }
}

void Shadows::ContinueNext(const View& view, int rows, FrameStats& stats) {
    if (!_rowsDrawn) {
        return;
    }
    const int end = std::min(*_rowsDrawn + rows, kTexels);
    Redraw(_next, {{0, *_rowsDrawn}, {kTexels, end}}, view, stats);
    _rowsDrawn = end;
    if (end == kTexels) {
        // The old map becomes `_next`, and with no rows counted it gets no more caster redraws
        // until it is aimed again.
        std::swap(_current, _next);
        _rowsDrawn.reset();
    }
}

void Shadows::Redraw(ShadowMap& map, const ShadowMap::Area& area, const View& view,
                     FrameStats& stats) {
    if (area.IsEmpty()) {
        return;
    }
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    _program.Use();
    // The whole map's matrix, since the viewport is the whole map too; the view of the area serves
    // to pick chunks.
    _program.Set("worldToClip", map.SunView().worldToClip);
    _scenery.DrawCasters(map.BeginDrawing(area), map.HasDetail(), view, stats);
    glDisable(GL_SCISSOR_TEST);
    stats.shadowsRedrawn = true;
}

}  // namespace marrowfen
