#include "engine/render/scenery.h"

#include <algorithm>
#include <cmath>

#include "engine/render/part_placer.h"

namespace marrowfen {
namespace {

constexpr float kChunkSide = 48;
// A turn too small to show a triangle that faced away.
constexpr float kSameSight = 1e-3F;

Box WorldBounds(const Scenery::Member& member) {
    return member.mesh->Bounds().Transformed(member.matrix);
}

bool IsOpaque(const Material& material) {
    return material.GetColor().a >= 1;
}

}  // namespace

Scenery::Ticket Scenery::Add(Member member, const Asset<Material>& material) {
    const Box bounds = WorldBounds(member);
    // The ground and other large things share one chunk, or they would keep a small one in view.
    const bool isLarge = std::max(bounds.Size().x, bounds.Size().z) > 2 * kChunkSide;
    const Vec3 cell = glm::floor(bounds.Center() / kChunkSide);
    const size_t number =
        _materialNumbers.emplace(material.get(), _materialNumbers.size()).first->second;
    const ChunkKey key{isLarge, isLarge ? 0 : static_cast<int>(cell.x),
                       isLarge ? 0 : static_cast<int>(cell.z), number};
    Chunk& chunk = _chunks[key];
    chunk.material = material;
    chunk.bounds = chunk.members.empty() ? bounds : chunk.bounds.Joined(bounds);
    NoteChange(chunk, member);
    chunk.members.emplace(++_members, std::move(member));
    return {key, _members};
}

void Scenery::Remove(const Ticket& ticket) {
    Chunk& chunk = _chunks.at(ticket.chunk);
    NoteChange(chunk, chunk.members.at(ticket.member));
    chunk.members.erase(ticket.member);
    if (chunk.members.empty()) {
        _chunks.erase(ticket.chunk);
    }
}

void Scenery::NoteChange(Chunk& chunk, const Member& member) {
    chunk.sight.reset();
    if (member.castsShadow && IsOpaque(*chunk.material)) {
        const Box bounds = WorldBounds(member);
        _changedCasters = bounds.Joined(_changedCasters.value_or(bounds));
    }
}

bool Scenery::TakeShadowChange(const View& sunView) {
    const std::optional<Box> changed = std::exchange(_changedCasters, std::nullopt);
    return changed && sunView.MayShow(*changed);
}

Scenery::Band Scenery::BandOf(const Mesh::Part& part, bool castsShadow, bool facesEye) {
    if (part.isTranslucent) {
        return SeeThrough;
    }
    if (!castsShadow) {
        return part.isDetail ? FlatDetail : FlatCoarse;
    }
    if (facesEye) {
        return part.isDetail ? FrontDetail : FrontCoarse;
    }
    return part.isDetail ? BackDetail : BackCoarse;
}

void Scenery::Refresh(Chunk& chunk, const View& view, FrameStats& stats) {
    const Vec3 sight = view.Sight();
    if (chunk.sight &&
        (!view.IsOrthographic() || glm::distance(*chunk.sight, sight) < kSameSight)) {
        return;
    }
    std::vector<Mesh::Vertex> vertices;
    std::array<std::vector<uint32_t>, BandCount> bands;
    for (const auto& [number, member] : chunk.members) {
        for (const Mesh::Part& part : member.mesh->parts) {
            PartPlacer placer(part, member.matrix, sight, Color(), vertices);
            for (const Mesh::Triangle& triangle : part.triangles) {
                const Band band = BandOf(part, member.castsShadow, placer.FacesEye(triangle));
                placer.Add(triangle, bands[band]);
            }
        }
    }
    std::vector<uint32_t> indices;
    for (size_t band = 0; band < BandCount; ++band) {
        indices.insert(indices.end(), bands[band].begin(), bands[band].end());
        chunk.starts[band + 1] = indices.size();
    }
    chunk.buffer.SetVertices(vertices, GL_STATIC_DRAW);
    chunk.buffer.SetIndices(indices, GL_STATIC_DRAW);
    chunk.sight = sight;
    ++stats.chunksRebuilt;
}

void Scenery::DrawCasters(const View& sunView, const View& view, FrameStats& stats) {
    for (auto& [key, chunk] : _chunks) {
        if (!IsOpaque(*chunk.material) || !sunView.MayShow(chunk.bounds)) {
            continue;
        }
        Refresh(chunk, view, stats);
        const auto& starts = chunk.starts;
        const size_t first = starts[view.ShowsDetail() ? BackDetail : BackCoarse];
        chunk.buffer.DrawIndexed(first, starts[FlatCoarse] - first);
        if (view.ShowsDetail()) {
            chunk.buffer.DrawIndexed(starts[FrontDetail], starts[FlatDetail] - starts[FrontDetail]);
        }
    }
}

void Scenery::Draw(Layer layer, const View& view, SurfaceShader& shader, FrameStats& stats) {
    for (auto& [key, chunk] : _chunks) {
        if (!view.MayShow(chunk.bounds)) {
            continue;
        }
        Refresh(chunk, view, stats);
        const Shading shading = chunk.material->GetShading();
        const auto draw = [&, &drawn = chunk](Band first, Band end) {
            shader.Draw(shading, drawn.buffer, drawn.starts[first],
                        drawn.starts[end] - drawn.starts[first], stats);
        };
        if (IsOpaque(*chunk.material) == (layer == Layer::Opaque)) {
            draw(view.IsOrthographic() ? FrontCoarse : BackDetail,
                 view.ShowsDetail() ? SeeThrough : FrontDetail);
        }
        if (layer == Layer::Translucent) {
            draw(SeeThrough, BandCount);
        }
    }
}

}  // namespace marrowfen
