// Everything that stands still, as one Chunk for each square of ground and material. A chunk is
// rebuilt when a member has come or gone and it is next seen. Part of the Renderer.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

#include "engine/render/chunk.h"

namespace marrowfen {

class Scenery {
public:
    // Whether it holds large things, its square, and its material.
    using ChunkKey = std::tuple<bool, int, int, size_t>;
    struct Ticket {
        ChunkKey chunk;
        uint64_t member;
    };

    Ticket Add(Chunk::Member member, const Asset<Material>& material);
    void Remove(const Ticket& ticket);
    // Round the casters that have come or gone since the last call.
    std::optional<Box> TakeChangedCasters();

    // Those in the sun's view. Chunks are merged for `view`.
    void DrawCasters(const View& sunView, bool withDetail, const View& view, FrameStats& stats);
    void Draw(Layer layer, const View& view, SurfaceShader& shader, FrameStats& stats);

private:
    void NoteChange(const Chunk& chunk, const Chunk::Member& member);

    std::map<ChunkKey, Chunk> _chunks;
    // Numbered as first met, so that the order of drawing does not depend on addresses.
    std::map<const Material*, size_t> _materialNumbers;
    uint64_t _members = 0;
    std::optional<Box> _changedCasters;
};

}  // namespace marrowfen
