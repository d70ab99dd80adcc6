/*
 * Merges the meshes of its members into one vertex buffer and sorts their triangles into patches
 * by kind and place. Add and Take only mark the merge as stale; Refresh does the work, and has to
 * run before Draw or DrawCasters. A drawing gathers the indices of the patches it wants, uploads
 * them and draws them in one go. The indices kept in memory are the source for these picks, while
 * the buffer holds just the latest pick.
 */
#include "engine/render/chunk.h"

#include <algorithm>

#include "engine/render/part_placer.h"

namespace marrowfen {
namespace {

// A turn too small to show a triangle that faced away.
constexpr float kSameSight = 1e-3F;
// A patch grows no wider or deeper than this, unless one triangle is.
constexpr float kPatchSide = 8;

// Height is left out, so a tall patch is not split for being tall.
float Breadth(const Box& box) {
    return std::max(box.Size().x, box.Size().z);
}

}  // namespace

void Chunk::Add(uint64_t number, Member member) {
    // The bounds grow with each member and start afresh when the chunk was empty. This must
    // precede the emplace, which moves the member away and ends the emptiness.
    _bounds = IsEmpty() ? member.Bounds() : _bounds.Joined(member.Bounds());
    _members.emplace(number, std::move(member));
    _sight.reset();
}

// The number must be one that was added, or at() throws. The bounds do not shrink; they still
// enclose what remains.
Chunk::Member Chunk::Take(uint64_t number) {
    Member member = std::move(_members.at(number));
    _members.erase(number);
    _sight.reset();
    return member;
}

void Chunk::Refresh(const View& view, FrameStats& stats) {
    // A perspective view needs no new merge when its sight turns, since Draw then takes the
    // triangles of both facings.
    if (_sight && (!view.IsOrthographic() || glm::distance(*_sight, view.Sight()) < kSameSight)) {
        return;
    }
    _sight = view.Sight();
    _indices.clear();
    _patches.clear();
    std::vector<Mesh::Vertex> vertices;
    for (const auto& [number, member] : _members) {
        for (const Mesh::Part& part : member.mesh->parts) {
            PartPlacer placer(part, member.matrix, view.Sight(), Color(), vertices);
            for (const bool isRough : {true, false}) {
                // One pass for each pairing of roughness and facing, so that a patch never mixes
                // kinds.
                for (const bool facesEye : {true, false}) {
                    AddPatches(
                        {part.isDetail, part.isTranslucent, member.castsShadow, isRough, facesEye},
                        placer);
                }
            }
        }
    }
    SortFrontToBack();
    _buffer.SetVertices(vertices, GL_STATIC_DRAW);
    ++stats.chunksRebuilt;
}

void Chunk::AddPatches(Patch kind, PartPlacer& placer) {
    // Patches from before this call are of another kind or part, so they must not be extended.
    const size_t earlier = _patches.size();
    for (const Mesh::Triangle& triangle : placer.Triangles(kind.isRough)) {
        if (placer.FacesEye(triangle) != kind.facesEye) {
            continue;
        }
        const auto first = static_cast<uint32_t>(_indices.size());
        placer.Add(triangle, _indices);
        const Vec3 a = placer.Position(_indices[first]);
        const Vec3 b = placer.Position(_indices[first + 1]);
        const Vec3 c = placer.Position(_indices[first + 2]);
        const Box bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
        // The count is tested first, so back() is not reached on an empty list. With a patch from
        // x = 0 to 6, a triangle reaching 9 would make it 9 wide, over 8, and starts a new one.
        if (_patches.size() == earlier ||
            Breadth(_patches.back().bounds.Joined(bounds)) > kPatchSide) {
            kind.bounds = bounds;
            kind.first = first;
            _patches.push_back(kind);
        }
        Patch& patch = _patches.back();
        patch.bounds = patch.bounds.Joined(bounds);
        patch.count += 3;
    }
}

// Seen from above, what is higher is in front. Drawing it first spares shading what it hides.
void Chunk::SortFrontToBack() {
    // The mean height is weighted by the footprints of the patches' boxes: 10 at height 0 and 30
    // at height 4 give 120 / 40 = 3. Boxes without a footprint, as of a wall along an axis, leave
    // the chunk's centre.
    float area = 0;
    float volume = 0;
    for (const Patch& patch : _patches) {
        const float footprint = patch.bounds.Size().x * patch.bounds.Size().z;
        area += footprint;
        volume += footprint * patch.bounds.Center().y;
    }
    _height = area > 0 ? volume / area : _bounds.Center().y;
    // What is seen through has to go on in the opposite order.
    std::ranges::stable_sort(_patches, {}, [this](const Patch& patch) {
        // The sort is ascending, so a negated height puts the highest first. Only the patches
        // move; their ranges in `_indices` stay valid.
        return patch.bounds.Center().y * (patch.isTranslucent || !IsOpaque() ? 1.0F : -1.0F);
    });
}

// Indices are copied in the order of the patches, which carries the sorting over to GL. A pick
// replaces the one before, so it must be drawn before the next.
template <class Wanted>
size_t Chunk::Pick(const View& view, Wanted wanted) {
    std::vector<uint32_t> picked;
    for (const Patch& patch : _patches) {
        if (wanted(patch) && view.MayShow(patch.bounds)) {
            const auto first = _indices.begin() + patch.first;
            picked.insert(picked.end(), first, first + patch.count);
        }
    }
    // With nothing picked the old indices stay in the buffer, and the count of 0 keeps them from
    // being drawn.
    if (!picked.empty()) {
        _buffer.SetIndices(picked);
    }
    return picked.size();
}

void Chunk::Draw(Layer layer, const View& view, SurfaceShader& shader, FrameStats& stats) {
    const bool isOpaque = IsOpaque();
    const bool withDetail = view.ShowsDetail();
    const bool isRough = view.IsRough();
    // In a chunk of an opaque material the translucent patches alone leave the opaque layer; with
    // a see-through material all of them do.
    const size_t count = Pick(view, [&](const Patch& patch) {
        return patch.isRough == isRough &&
               (isOpaque && !patch.isTranslucent) == (layer == Layer::Opaque) &&
               (withDetail || !patch.isDetail) && (patch.facesEye || !view.IsOrthographic());
    });
    shader.Draw(_material->GetShading(), _buffer, 0, count, stats);
}

void Chunk::DrawCasters(const View& sunView, bool withDetail) {
    // Facing is not asked about, because a triangle turned away from the eye can still stand in
    // the sun's way.
    const size_t count = Pick(sunView, [&](const Patch& patch) {
        return patch.isRough && patch.castsShadow && !patch.isTranslucent &&
               (withDetail || !patch.isDetail);
    });
    _buffer.DrawIndexed(0, count);
}

}  // namespace marrowfen
