// The depth of the scenery as the sun sees it, over somewhat more than a view. It is kept from
// frame to frame, since drawing all of it costs as much as a frame does. Part of the Shadows.
#pragma once

#include "engine/render/gl.h"
#include "engine/render/view.h"

namespace marrowfen {

class ShadowMap {
public:
    static constexpr int kTexels = 2048;

    // A rectangle of texels; `max` is just beyond it.
    struct Area {
        bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }

        glm::ivec2 min;
        glm::ivec2 max;
    };

    ShadowMap();

    // Puts it over the view. What it held means nothing afterwards.
    void Aim(const View& view, Vec3 sunDirection);
    bool IsAimed() const { return _sunDirection != Vec3(0); }
    bool HasDetail() const { return _showsDetail; }
    // Whether it has shadows for all that the view shows, under that sun.
    bool Covers(const View& view, Vec3 sunDirection) const;
    // Whether it is also sharp enough, and leaves the view some room to move.
    bool Suits(const View& view, Vec3 sunDirection) const;

    // Where the shadow of something in that box falls.
    Area AreaOf(const Box& box) const;
    // Clears the area, and confines GL to it with the scissor test. The result is the sun's view of
    // that area alone.
    View BeginDrawing(const Area& area);

    void Bind() const { _depth.Bind(); }
    const View& SunView() const { return _sunView; }
    // In world units.
    float TexelSize() const;

private:
    // `needed` is in the sun's space.
    bool Holds(const Box& needed) const;

    gl::Texture _depth;
    gl::Object _framebuffer{gl::Object::Kind::Framebuffer};
    View _sunView;
    Vec3 _sunDirection{0};
    // In the sun's space; only x and y count.
    Box _covered;
    bool _showsDetail = false;
};

}  // namespace marrowfen
