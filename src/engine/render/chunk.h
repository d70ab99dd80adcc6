// Things that stand still, near each other and of one material, merged into one buffer of vertices.
// Its triangles are kept in small patches, of which each drawing picks those that it can show. The
// Scenery keeps it while it has members.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/model.h"
#include "engine/render/surface_shader.h"

namespace marrowfen {

class PartPlacer;

class Chunk {
public:
    struct Member {
        Box Bounds() const { return mesh->Bounds().Transformed(matrix); }

        // Keeps the mesh alive.
        Asset<Model> model;
        const Mesh* mesh;
        Mat4 matrix;
        bool castsShadow;
    };

    explicit Chunk(Asset<Material> material) : _material(std::move(material)) {}

    void Add(uint64_t number, Member member);
    Member Take(uint64_t number);

    bool IsEmpty() const { return _members.empty(); }
    bool IsOpaque() const { return _material->GetColor().a >= 1; }
    const Box& Bounds() const { return _bounds; }
    // The mean height of its surfaces, as of the last Refresh.
    float Height() const { return _height; }

    // Merges the members again if they or the line of sight have changed. Call it before drawing.
    void Refresh(const View& view, FrameStats& stats);
    void Draw(Layer layer, const View& view, SurfaceShader& shader, FrameStats& stats);
    void DrawCasters(const View& sunView, bool withDetail);

private:
    // Neighbouring triangles that are drawn under the same conditions.
    struct Patch {
        bool isDetail;
        bool isTranslucent;
        bool castsShadow;
        bool isRough;
        // The game's camera never turns, so the others are needed only for shadows.
        bool facesEye;
        Box bounds{};
        // Of `_indices`.
        uint32_t first = 0;
        uint32_t count = 0;
    };

    // Of those triangles of the placer's part that are of that kind.
    void AddPatches(Patch kind, PartPlacer& placer);
    void SortFrontToBack();
    // Hands GL the indices of the wanted patches in the view, and says how many there are.
    template <class Wanted>
    size_t Pick(const View& view, Wanted wanted);

    Asset<Material> _material;
    std::map<uint64_t, Member> _members;
    Box _bounds;
    float _height = 0;
    gl::Buffer _buffer = MakeMeshBuffer();
    std::vector<uint32_t> _indices;
    std::vector<Patch> _patches;
    // The line of sight it was merged for; none when it is stale.
    std::optional<Vec3> _sight;
};

}  // namespace marrowfen
