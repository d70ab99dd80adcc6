// Everything that stands still, merged into one buffer for each square of ground and material. A
// chunk is rebuilt when a member has come or gone and it is next seen. Part of the Renderer.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include "engine/render/model.h"
#include "engine/render/surface_shader.h"

namespace marrowfen {

class Scenery {
public:
    struct Member {
        // Keeps the mesh alive.
        Asset<Model> model;
        const Mesh* mesh;
        Mat4 matrix;
        bool castsShadow;
    };

    // Whether it holds large things, its square, and its material.
    using ChunkKey = std::tuple<bool, int, int, size_t>;
    struct Ticket {
        ChunkKey chunk;
        uint64_t member;
    };

    Ticket Add(Member member, const Asset<Material>& material);
    void Remove(const Ticket& ticket);
    // Whether a caster has come or gone in the sun's view since the last call.
    bool TakeShadowChange(const View& sunView);

    void DrawCasters(const View& sunView, const View& view, FrameStats& stats);
    void Draw(Layer layer, const View& view, SurfaceShader& shader, FrameStats& stats);

private:
    // A chunk's triangles are in this order, so that any view draws one unbroken range. The game's
    // camera never turns, so those that face away from it are needed only for shadows. `Flat` ones
    // cast no shadow: mostly floors, which are cheapest drawn after what stands on them.
    enum Band {
        BackDetail,
        BackCoarse,
        FrontCoarse,
        FlatCoarse,
        FrontDetail,
        FlatDetail,
        SeeThrough,
        BandCount
    };

    struct Chunk {
        Asset<Material> material;
        std::map<uint64_t, Member> members;
        Box bounds;
        gl::Buffer buffer = MakeMeshBuffer();
        // The first index of each band, and then the end.
        std::array<size_t, BandCount + 1> starts{};
        // The line of sight it was built for; none when it is stale.
        std::optional<Vec3> sight;
    };

    static Band BandOf(const Mesh::Part& part, bool castsShadow, bool facesEye);
    static void Refresh(Chunk& chunk, const View& view, FrameStats& stats);
    void NoteChange(Chunk& chunk, const Member& member);

    std::map<ChunkKey, Chunk> _chunks;
    // Numbered as first met, so that the order of drawing does not depend on addresses.
    std::map<const Material*, size_t> _materialNumbers;
    uint64_t _members = 0;
    std::optional<Box> _changedCasters;
};

}  // namespace marrowfen
