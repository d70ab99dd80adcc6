// The depth of the scenery as the sun sees it, over somewhat more than the view. It is kept from
// frame to frame, since redrawing it costs as much as a frame does.
#pragma once

#include "engine/render/gl.h"
#include "engine/render/view.h"

namespace marrowfen {

class ShadowMap {
public:
    ShadowMap();

    // Whether what it holds still covers the view, sharply enough, under that sun.
    bool Serves(const View& view, Vec3 sunDirection) const;
    // Clears it and readies GL to draw the casters.
    void BeginDrawing(const View& view, Vec3 sunDirection);

    void Bind() const { _depth.Bind(); }
    const View& SunView() const { return _sunView; }
    // In world units.
    float TexelSize() const;

private:
    gl::Texture _depth;
    gl::Object _framebuffer{gl::Object::Kind::Framebuffer};
    gl::Program _program;
    View _sunView;
    Vec3 _sunDirection{0};
    // In the sun's space; only x and y count.
    Box _covered;
    bool _showsDetail = false;
};

}  // namespace marrowfen
