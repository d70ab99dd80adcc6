/*
 * Gathers moving parts into batches of world-space vertices, one per shading and layer, and fills
 * their buffers again at each Draw. Begin comes first, since it sets the view and level of detail
 * that Add reads and frees all batches for reuse. Particles and blobs pass through the same Add as
 * other parts, which tests detail, layer and facing.
 */
#include "engine/render/movers.h"

#include <cmath>

#include "engine/render/part_placer.h"
#include "engine/render/particle_system.h"

namespace marrowfen {
namespace {

constexpr Color kBlobColor{0.13F, 0.14F, 0.28F, 0.3F};
constexpr uint32_t kBlobSides = 8;
// The dark middle and the faded rim, as shares of the blob's size.
constexpr float kBlobCore = 0.32F;
constexpr float kBlobRim = 0.62F;
constexpr float kBlobPeak = 0.5F;
// Clear of rugs and paving.
constexpr float kBlobLift = 0.16F;

Mesh::Part MakeBlob() {
    Mesh::Part blob{.isTranslucent = true};
    for (uint32_t side = 0; side < kBlobSides; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / kBlobSides;
        const Vec3 out(std::sin(angle), 0, std::cos(angle));
        blob.vertices.push_back({out * kBlobCore, Vec3(0), kBlobColor});
        blob.vertices.push_back({out * kBlobRim, Vec3(0), kBlobColor.WithAlpha(0)});
        const uint32_t core = 2 * side;
        // Each side owns two vertices, its core at 2 * side and its rim just after. Side 7 has
        // core 14 and wraps round to next = 0.
        const uint32_t next = 2 * ((side + 1) % kBlobSides);
        blob.triangles.push_back({{core, core + 1, next + 1}, kUp});
        blob.triangles.push_back({{core, next + 1, next}, kUp});
        // The core polygon is a fan from vertex 0; sides 0 and 7 touch that vertex already, which
        // leaves 6 triangles.
        if (core != 0 && next != 0) {
            blob.triangles.push_back({{0, core, next}, kUp});
        }
    }
    // From afar, a fan that fades from the middle.
    const auto middle = static_cast<uint32_t>(blob.vertices.size());
    blob.vertices.push_back({Vec3(0), Vec3(0), kBlobColor.WithAlpha(kBlobPeak)});
    for (uint32_t side = 0; side < kBlobSides; ++side) {
        // The remainder closes the ring: with middle = 16, side 7 gives 15 and 17 % 16 = 1, the
        // first rim vertex.
        blob.roughTriangles.push_back({{middle, 2 * side + 1, (2 * side + 3) % middle}, kUp});
    }
    return blob;
}

}  // namespace

void Movers::Begin(const View& view, bool inFull) {
    _view = view;
    _withDetail = inFull || view.ShowsDetail();
    _isRough = !inFull && view.IsRough();
    _used = 0;
}

Movers::Batch& Movers::BatchFor(const Shading& shading, Layer layer) {
    for (size_t i = 0; i < _used; ++i) {
        if (_batches[i].layer == layer && _batches[i].shading == shading) {
            return _batches[i];
        }
    }
    // Reuses a batch left from an earlier picture before making one. Growing the vector may move
    // the batches, so a reference from here holds only until the next call.
    Batch& batch = _used < _batches.size() ? _batches[_used] : _batches.emplace_back();
    ++_used;
    batch.shading = shading;
    batch.layer = layer;
    batch.vertices.clear();
    batch.indices.clear();
    return batch;
}

void Movers::Add(const Mesh::Part& part, const Mat4& matrix, const Shading& shading, Color tint) {
    if (part.isDetail && !_withDetail) {
        return;
    }
    const bool isOpaque = !part.isTranslucent && shading.color.a >= 1 && tint.a >= 1;
    Batch& batch = BatchFor(shading, isOpaque ? Layer::Opaque : Layer::Translucent);
    PartPlacer placer(part, matrix, _view.Sight(), tint, batch.vertices);
    for (const Mesh::Triangle& triangle : placer.Triangles(_isRough)) {
        if (placer.FacesEye(triangle)) {
            placer.Add(triangle, batch.indices);
        }
    }
}

void Movers::Add(const ParticleSystem& system) {
    if (!system.GetModel() || !system.IsPlaying()) {
        return;
    }
    const Mesh& mesh = system.GetModel()->MeshIn({});
    // A length is the same however the particle is turned. Bounds of 3 by 4 by 0 give 2 * 5 = 10,
    // so a particle of size 0.5 is tested with 5.
    const float breadth = 2 * glm::length(mesh.Bounds().Size());
    const Shading shading = system.GetMaterial()->GetShading();
    for (const ParticleSystem::Particle& particle : system.Particles(_view.rotation)) {
        if (!_view.MayShow(Box::Around(particle.position, Vec3(particle.size * breadth)))) {
            continue;
        }
        const Mat4 matrix = Compose(particle.position, particle.rotation, Vec3(particle.size));
        for (const Mesh::Part& part : mesh.parts) {
            Add(part, matrix, shading, particle.color);
        }
    }
}

void Movers::AddBlob(const Mat4& matrix, Vec2 size) {
    static const Mesh::Part blob = MakeBlob();
    const float scale = glm::length(Vec3(matrix[0]));
    // Keeps the place, heading and scale of the matrix but not its tilt, so the patch lies flat.
    // Scale 2 with size (0.5, 1) gives factors 1 and 2; the lift is not scaled.
    const Mat4 level =
        Compose(Vec3(matrix[3]) + kUp * kBlobLift, LookRotation(Flattened(Vec3(matrix[2]))),
                Vec3(size.x, 1, size.y) * scale);
    Add(blob, level, {.unlit = true});
}

void Movers::DrawBothLayers(SurfaceShader& shader, FrameStats& stats) {
    // Translucent surfaces blend with what is already drawn, so the opaque ones go first.
    for (const Layer layer : {Layer::Opaque, Layer::Translucent}) {
        SurfaceShader::SetLayer(layer);
        Draw(layer, shader, stats);
    }
}

void Movers::Draw(Layer layer, SurfaceShader& shader, FrameStats& stats) {
    for (size_t i = 0; i < _used; ++i) {
        if (Batch& batch = _batches[i]; batch.layer == layer) {
            batch.buffer.SetVertices(batch.vertices);
            batch.buffer.SetIndices(batch.indices);
            shader.Draw(batch.shading, batch.buffer, 0, batch.indices.size(), stats);
        }
    }
}

}  // namespace marrowfen
