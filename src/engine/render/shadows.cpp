#include "engine/render/shadows.h"

#include "engine/render/scenery.h"
#include "engine/render/sun.h"

namespace marrowfen {
namespace {

constexpr int kTexels = ShadowMap::kTexels;
constexpr int kRowsInAFrame = kTexels / 8;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 worldToClip;
void main() { gl_Position = worldToClip * vec4(position, 1.0); }
)";
constexpr std::string_view kFragmentShader = "void main() {}";

}  // namespace

Shadows::Shadows() : _program(kVertexShader, kFragmentShader) {}

void Shadows::Update(Scenery& scenery, const View& view, Quality quality, FrameStats& stats) {
    const auto redraw = [&](ShadowMap& map, const ShadowMap::Area& area) {
        if (area.IsEmpty()) {
            return;
        }
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        _program.Use();
        _program.Set("worldToClip", map.SunView().worldToClip);
        scenery.DrawCasters(map.BeginDrawing(area), view, stats);
        glDisable(GL_SCISSOR_TEST);
        stats.shadowsRedrawn = true;
    };
    auto& [current, next] = _maps;
    const Vec3 sun = Normalized(Sun::Current().direction);
    const std::optional<Box> changed = scenery.TakeChangedCasters();
    const bool isZoomingOut = std::exchange(_lastHalfHeight, view.halfHeight) < view.halfHeight &&
                              quality == Quality::Fast;

    if (_rowsDrawn ? !next.Covers(view, sun) : !current.Suits(view, sun)) {
        next.Aim(view, sun, isZoomingOut);
        _rowsDrawn = 0;
    }
    if (_rowsDrawn) {
        if (changed && _rowsDrawn > 0) {
            redraw(next, next.AreaOf(*changed));
        }
        const bool canWait = quality == Quality::Fast && current.Covers(view, sun);
        const int rows = canWait ? *_rowsDrawn + kRowsInAFrame : kTexels;
        redraw(next, {{0, *_rowsDrawn}, {kTexels, rows}});
        _rowsDrawn = rows;
    }
    if (_rowsDrawn == kTexels) {
        std::swap(current, next);
        _rowsDrawn.reset();
    } else if (changed) {
        redraw(current, current.AreaOf(*changed));
    }
}

}  // namespace marrowfen
