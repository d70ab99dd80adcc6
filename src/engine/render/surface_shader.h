// The shader that lights every model, and the GL state that goes with it. Part of the Renderer.
#pragma once

#include <optional>

#include "engine/render/frame_stats.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/sun.h"
#include "engine/render/view.h"

namespace marrowfen {

class ShadowMap;

// What is opaque is drawn first; what is translucent is blended over it.
enum class Layer { Opaque, Translucent };

// A buffer of Mesh::Vertex.
gl::Buffer MakeMeshBuffer();

class SurfaceShader {
public:
    // How the edge of a shadow is filtered.
    enum class Shadows { None, Plain, Soft };

    explicit SurfaceShader(Shadows shadows);

    // `shadows` is null for a shader that has none.
    void Begin(const View& view, const Daylight& light, const ShadowMap* shadows);
    static void SetLayer(Layer layer);
    // Draws a range of indices, which may be empty.
    void Draw(const Shading& shading, const gl::Buffer& buffer, size_t first, size_t count,
              FrameStats& stats);
    // Draws nothing to be seen, so that GL compiles now what it needs for the bound framebuffer.
    void Rehearse();

private:
    void SetShading(const Shading& shading);

    gl::Program _program;
    Daylight _light;
    std::optional<Shading> _shading;
};

}  // namespace marrowfen
