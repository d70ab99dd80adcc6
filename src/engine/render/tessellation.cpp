#include "engine/render/tessellation.h"

#include <algorithm>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <limits>

#include "engine/content/fields.h"
#include "engine/render/primitives.h"

namespace marrowfen {
namespace {

template <class T>
T Optional(const Json& piece, std::string_view key, T otherwise = {}) {
    const Json* value = piece.Find(key);
    return value ? ReadAs<T>(*value) : otherwise;
}

std::vector<Vec2> Pairs(const Json& numbers) {
    std::vector<Vec2> pairs;
    for (size_t i = 0; i < numbers.AsArray().size(); i += 2) {
        pairs.emplace_back(numbers[i].AsFloat(), numbers[i + 1].AsFloat());
    }
    return pairs;
}

std::vector<Vec2> OutlineOf(const Json& piece) {
    if (const Json* rectangle = piece.Find("rectangle")) {
        const Vec2 half = ReadAs<Vec2>(*rectangle) / 2.0F;
        return {half, {-half.x, half.y}, -half, {half.x, -half.y}};
    }
    return Pairs(piece["outline"]);
}

Surface SurfaceOfPiece(const Json& piece) {
    const bool solid = Optional<bool>(piece, "solid");
    if (const Json* profile = piece.Find("profile")) {
        return SurfaceOf(Lathe{Pairs(*profile), piece["sides"].AsInt(),
                               Optional<float>(piece, "arc"), Optional<bool>(piece, "faceted"),
                               solid});
    }
    return SurfaceOf(Prism{OutlineOf(piece), piece["height"].AsFloat(),
                           Optional<float>(piece, "bevel"), Optional(piece, "taper", Vec2(1)),
                           solid});
}

glm::mat3 AxesOf(const Json& piece) {
    glm::mat3 axes(1);
    if (const Json* numbers = piece.Find("axes")) {
        for (int i = 0; i < 9; ++i) {
            axes[i / 3][i % 3] = (*numbers)[static_cast<size_t>(i)].AsFloat();
        }
    }
    return axes;
}

bool HasTag(const Outfit& outfit, std::string_view tag) {
    return std::ranges::find(outfit.tags, tag) != outfit.tags.end();
}

bool IsWorn(const Json& piece, const Outfit& outfit) {
    const Json* only = piece.Find("only");
    const Json* unless = piece.Find("unless");
    return (!only || HasTag(outfit, only->AsString())) &&
           !(unless && HasTag(outfit, unless->AsString()));
}

Color ColorOf(const Json& piece, const Json& model, const Outfit& outfit) {
    const Json* bare = HasTag(outfit, Outfit::kUndressed) ? piece.Find("bare") : nullptr;
    const std::string& name = (bare ? *bare : piece["color"]).AsString();
    if (name.starts_with('#')) {
        return Color::FromHex(name);
    }
    for (const auto& [slot, color] : outfit.colors) {
        if (slot == name) {
            return color;
        }
    }
    const Json* colors = model.Find("colors");
    const Json* color = colors ? colors->Find(name) : nullptr;
    if (!color) {
        Fail("neither the material nor the model has the colour \"{}\"", name);
    }
    return ReadAs<Color>(*color);
}

Mesh::Part& PartFor(Mesh& mesh, const Json& piece, bool isTranslucent) {
    const auto bone = Optional<std::string>(piece, "bone");
    const bool isDetail = Optional<bool>(piece, "detail");
    for (Mesh::Part& part : mesh.parts) {
        if (part.bone == bone && part.isDetail == isDetail && part.isTranslucent == isTranslucent) {
            return part;
        }
    }
    constexpr float kFar = std::numeric_limits<float>::max();
    return mesh.parts.emplace_back(
        Mesh::Part{bone, isDetail, isTranslucent, {}, {}, {Vec3(kFar), Vec3(-kFar)}});
}

// Orders the corners so that the cross product of the first two edges points outwards.
Mesh::Triangle Wound(std::array<uint32_t, 3> corners, const std::vector<Mesh::Vertex>& vertices) {
    const Mesh::Vertex& a = vertices[corners[0]];
    const Mesh::Vertex& b = vertices[corners[1]];
    const Mesh::Vertex& c = vertices[corners[2]];
    const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::dot(normal, a.normal + b.normal + c.normal) < 0) {
        return {{corners[0], corners[2], corners[1]}, -normal};
    }
    return {corners, normal};
}

void AddPiece(Mesh& mesh, const Json& piece, Color color) {
    const Surface surface = SurfaceOfPiece(piece);
    const glm::mat3 axes = AxesOf(piece);
    if (glm::determinant(axes) == 0) {
        return;
    }
    const glm::mat3 normalAxes = glm::transpose(glm::inverse(axes));
    const Vec3 at = Optional(piece, "at", Vec3(0));
    const bool glows = Optional<bool>(piece, "glow");

    Mesh::Part& part = PartFor(mesh, piece, color.a < 1);
    const auto first = static_cast<uint32_t>(part.vertices.size());
    for (const Surface::Point& point : surface.points) {
        const Vec3 position = axes * point.position + at;
        const Vec3 normal = Normalized(normalAxes * Normalized(point.normal));
        part.vertices.push_back({position, normal, color});
        part.bounds = part.bounds.Joined({position, position});
    }
    for (const auto& [a, b, c] : surface.triangles) {
        part.triangles.push_back(Wound({first + a, first + b, first + c}, part.vertices));
    }
    for (size_t i = first; glows && i < part.vertices.size(); ++i) {
        part.vertices[i].normal = Vec3(0);
    }
}

}  // namespace

Mesh Tessellate(const Json& model, const Outfit& outfit) {
    Mesh mesh;
    for (const Json& piece : model["pieces"].AsArray()) {
        if (IsWorn(piece, outfit)) {
            AddPiece(mesh, piece, ColorOf(piece, model, outfit));
        }
    }
    std::erase_if(mesh.parts, [](const Mesh::Part& part) { return part.triangles.empty(); });
    return mesh;
}

}  // namespace marrowfen
