// Everything that moves in one picture, merged afresh each time: a crowd that is shaded alike is
// one draw call, and the triangles that face away never reach GL. Part of the Renderer.
#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/surface_shader.h"

namespace marrowfen {

class ParticleSystem;

class Movers {
public:
    // Forgets the last picture's. Unless `inFull`, a far view gets less detail and rough shapes.
    void Begin(const View& view, bool inFull);
    void Add(const Mesh::Part& part, const Mat4& matrix, const Shading& shading, Color tint = {});
    void Add(const ParticleSystem& system);
    // A soft patch of shade, `size` wide and deep, on the ground of something placed by `matrix`.
    void AddBlob(const Mat4& matrix, Vec2 size);

    bool IsEmpty() const { return _used == 0; }
    void Draw(Layer layer, SurfaceShader& shader, FrameStats& stats);
    void DrawBothLayers(SurfaceShader& shader, FrameStats& stats);

private:
    struct Batch {
        Shading shading;
        Layer layer = Layer::Opaque;
        std::vector<Mesh::Vertex> vertices;
        std::vector<uint32_t> indices;
        gl::Buffer buffer = MakeMeshBuffer();
    };

    Batch& BatchFor(const Shading& shading, Layer layer);

    View _view;
    bool _withDetail = true;
    bool _isRough = false;
    // Those beyond `_used` are kept for their memory.
    std::vector<Batch> _batches;
    size_t _used = 0;
};

}  // namespace marrowfen
