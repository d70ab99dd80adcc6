/*
 * Gathers still members into chunks by size, square and material, and draws those that a view may
 * show. Add returns the ticket that Remove needs to find the member again. Both note the bounds of
 * shadow casters on the way, and TakeChangedCasters hands these over and starts afresh.
 */
#include "engine/render/scenery.h"

#include <algorithm>
#include <cmath>

namespace marrowfen {
namespace {

constexpr float kChunkSide = 48;

}  // namespace

Scenery::Ticket Scenery::Add(Chunk::Member member, const Asset<Material>& material) {
    const Box bounds = member.Bounds();
    // The ground and other large things share one chunk, or they would keep a small one in view.
    const bool isLarge = std::max(bounds.Size().x, bounds.Size().z) > 2 * kChunkSide;
    // The center alone picks the square. Rounding down matters below zero: -10 gives -1, where the
    // cast by itself would give 0 and double the square at the origin.
    const Vec3 cell = glm::floor(bounds.Center() / kChunkSide);
    // A known material keeps its number, as emplace then changes nothing; a new one gets the count
    // so far.
    const size_t number =
        _materialNumbers.emplace(material.get(), _materialNumbers.size()).first->second;
    const ChunkKey key{isLarge, isLarge ? 0 : static_cast<int>(cell.x),
                       isLarge ? 0 : static_cast<int>(cell.z), number};
    Chunk& chunk = _chunks.try_emplace(key, material).first->second;
    // Must come before the move below, which empties `member`.
    NoteChange(chunk, member);
    chunk.Add(++_members, std::move(member));
    return {key, _members};
}

void Scenery::Remove(const Ticket& ticket) {
    Chunk& chunk = _chunks.at(ticket.chunk);
    NoteChange(chunk, chunk.Take(ticket.member));
    if (chunk.IsEmpty()) {
        _chunks.erase(ticket.chunk);
    }
}

void Scenery::NoteChange(const Chunk& chunk, const Chunk::Member& member) {
    if (member.castsShadow && chunk.IsOpaque()) {
        const Box bounds = member.Bounds();
        // The first caster is joined with itself, so that the box does not start from the origin.
        _changedCasters = bounds.Joined(_changedCasters.value_or(bounds));
    }
}

std::optional<Box> Scenery::TakeChangedCasters() {
    return std::exchange(_changedCasters, std::nullopt);
}

void Scenery::DrawCasters(const View& sunView, bool withDetail, const View& view,
                          FrameStats& stats) {
    for (auto& [key, chunk] : _chunks) {
        if (chunk.IsOpaque() && sunView.MayShow(chunk.Bounds())) {
            chunk.Refresh(view, stats);
            chunk.DrawCasters(sunView, withDetail);
        }
    }
}

void Scenery::Draw(Layer layer, const View& view, SurfaceShader& shader, FrameStats& stats) {
    std::vector<Chunk*> seen;
    for (auto& [key, chunk] : _chunks) {
        if (view.MayShow(chunk.Bounds())) {
            chunk.Refresh(view, stats);
            seen.push_back(&chunk);
        }
    }
    // As within a chunk: the opaque from the top down, and what is seen through from the ground up.
    std::ranges::stable_sort(seen, {}, [layer](const Chunk* chunk) {
        return layer == Layer::Opaque ? -chunk->Height() : chunk->Height();
    });
    for (Chunk* chunk : seen) {
        chunk->Draw(layer, view, shader, stats);
    }
}

}  // namespace marrowfen
