/*
 * Builds a mesh from the JSON pieces of a model. Tessellate picks the pieces that the outfit
 * wears, finds their colours and passes them to AddPiece, which shapes a Lathe from a "profile" or
 * else a Prism. Pieces with the same bone, detail flag and translucency share one Mesh::Part. A
 * part has one vertex array and two triangle lists, the true one and a rough one, and Place fills
 * the vertices for both.
 */
#include "engine/render/tessellation.h"

#include <algorithm>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <limits>
#include <optional>

#include "engine/content/fields.h"
#include "engine/render/primitives.h"

namespace marrowfen {
namespace {

// The sides that do for a lathe up to this radius in a rough view. The table has to stay sorted by
// radius, as it is searched by bisection.
struct RoughSides {
    float upToRadius;
    int sides;
};

// Each moves an outline by about a tenth of a unit, which in a rough view is a pixel at most.
constexpr std::array<RoughSides, 5> kRoughSides = {
    {{0.12F, 3}, {0.32F, 4}, {0.75F, 6}, {1, 8}, {1.6F, 10}}};
// The largest bevel, after scaling, that the rough surface leaves out.
constexpr float kRoughBevel = 0.2F;

// A missing key gives `otherwise`, which by default is false, 0 or an empty string, depending on
// T.
template <class T>
T Optional(const Json& piece, std::string_view key, T otherwise = {}) {
    const Json* value = piece.Find(key);
    return value ? ReadAs<T>(*value) : otherwise;
}

// The numbers are x and y in turn, so their count must be even.
std::vector<Vec2> Pairs(const Json& numbers) {
    std::vector<Vec2> pairs;
    for (size_t i = 0; i < numbers.AsArray().size(); i += 2) {
        pairs.emplace_back(numbers[i].AsFloat(), numbers[i + 1].AsFloat());
    }
    return pairs;
}

// A rectangle is given by its full size and centred on the origin: 4 by 2 becomes (2, 1), (-2, 1),
// (-2, -1), (2, -1).
std::vector<Vec2> OutlineOf(const Json& piece) {
    if (const Json* rectangle = piece.Find("rectangle")) {
        const Vec2 half = ReadAs<Vec2>(*rectangle) / 2.0F;
        return {half, {-half.x, half.y}, -half, {half.x, -half.y}};
    }
    return Pairs(piece["outline"]);
}

// A piece's surface, and its rough one where that differs.
using Surfaces = std::pair<Surface, std::optional<Surface>>;

// `scale` serves just to judge the size; the surface itself is stretched later, in Place.
Surfaces SurfacesOf(Lathe lathe, float scale) {
    float radius = 0;
    for (const Vec2 point : lathe.profile) {
        radius = std::max(radius, point.x * scale);
    }
    Surfaces surfaces{SurfaceOf(lathe), std::nullopt};
    // Finds the first entry that is not below the radius: 0.5 gives 6 sides, so a lathe of 12 gets
    // a rough twin of 6. One wider than 1.6, with an arc or with no more sides than the entry gets
    // no twin.
    const auto step = std::ranges::lower_bound(kRoughSides, radius, {}, &RoughSides::upToRadius);
    if (step != kRoughSides.end() && step->sides < lathe.sides && lathe.arc == 0) {
        lathe.sides = step->sides;
        surfaces.second = SurfaceOf(lathe);
    }
    return surfaces;
}

Surfaces SurfacesOf(Prism prism, float scale) {
    Surfaces surfaces{SurfaceOf(prism), std::nullopt};
    // A bevel of 0.1 at a scale of 1.5 counts as 0.15 and is dropped from the rough surface.
    // Without a bevel the two would be equal, so no second one is made.
    if (prism.bevel > 0 && prism.bevel * scale <= kRoughBevel) {
        prism.bevel = 0;
        surfaces.second = SurfaceOf(prism);
    }
    return surfaces;
}

Surfaces SurfacesOfPiece(const Json& piece, float scale) {
    const bool solid = Optional<bool>(piece, "solid");
    if (const Json* profile = piece.Find("profile")) {
        return SurfacesOf(
            Lathe{Pairs(*profile), piece["sides"].AsInt(), Optional<float>(piece, "arc"),
                  Optional<bool>(piece, "faceted"), solid},
            scale);
    }
    return SurfacesOf(
        Prism{OutlineOf(piece), piece["height"].AsFloat(), Optional<float>(piece, "bevel"),
              Optional(piece, "taper", Vec2(1)), solid},
        scale);
}

glm::mat3 AxesOf(const Json& piece) {
    glm::mat3 axes(1);
    if (const Json* numbers = piece.Find("axes")) {
        for (int i = 0; i < 9; ++i) {
            // The first index of a glm matrix is the column, so the numbers list the images of the
            // x, y and z axes one after the other.
            axes[i / 3][i % 3] = (*numbers)[static_cast<size_t>(i)].AsFloat();
        }
    }
    return axes;
}

bool HasTag(const Outfit& outfit, std::string_view tag) {
    return std::ranges::find(outfit.tags, tag) != outfit.tags.end();
}

// When a piece has both keys, both must hold: the "only" tag present and the "unless" tag absent.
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
    // The outfit is asked before the model, whose own colours thus act as defaults.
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

// Use the returned reference before the next call, which may add to mesh.parts and move its
// elements.
Mesh::Part& PartFor(Mesh& mesh, const Json& piece, bool isTranslucent) {
    const auto bone = Optional<std::string>(piece, "bone");
    const bool isDetail = Optional<bool>(piece, "detail");
    for (Mesh::Part& part : mesh.parts) {
        if (part.bone == bone && part.isDetail == isDetail && part.isTranslucent == isTranslucent) {
            return part;
        }
    }
    // The bounds start inside out, so that the first point joined to them replaces both corners.
    constexpr float kFar = std::numeric_limits<float>::max();
    return mesh.parts.emplace_back(
        Mesh::Part{bone, isDetail, isTranslucent, {}, {}, {Vec3(kFar), Vec3(-kFar)}, {}});
}

// Orders the corners so that the cross product of the first two edges points outwards.
Mesh::Triangle Wound(std::array<uint32_t, 3> corners, const std::vector<Mesh::Vertex>& vertices) {
    const Mesh::Vertex& a = vertices[corners[0]];
    const Mesh::Vertex& b = vertices[corners[1]];
    const Mesh::Vertex& c = vertices[corners[2]];
    const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    // Only the sign matters, so the summed normals need no averaging. Swapping two corners
    // reverses the cross product, hence the negated normal. It is not of unit length: it measures
    // twice the triangle's area.
    if (glm::dot(normal, a.normal + b.normal + c.normal) < 0) {
        return {{corners[0], corners[2], corners[1]}, -normal};
    }
    return {corners, normal};
}

// Adds the surface's vertices to the part, and gives its triangles.
std::vector<Mesh::Triangle> Place(const Surface& surface, const Json& piece, const glm::mat3& axes,
                                  Color color, Mesh::Part& part) {
    // The inverse transpose keeps normals perpendicular to the surface when the axes stretch
    // unevenly or shear. It needs axes that can be inverted, which AddPiece checks first.
    const glm::mat3 normalAxes = glm::transpose(glm::inverse(axes));
    const Vec3 at = Optional(piece, "at", Vec3(0));
    // A surface counts its points from 0, so its indices are shifted past the vertices already in
    // the part.
    const auto first = static_cast<uint32_t>(part.vertices.size());
    for (const Surface::Point& point : surface.points) {
        const Vec3 normal = Normalized(normalAxes * Normalized(point.normal));
        part.vertices.push_back({axes * point.position + at, normal, color});
    }
    std::vector<Mesh::Triangle> triangles;
    triangles.reserve(surface.triangles.size());
    for (const auto& [a, b, c] : surface.triangles) {
        triangles.push_back(Wound({first + a, first + b, first + c}, part.vertices));
    }
    const bool glows = Optional<bool>(piece, "glow");
    // A zero normal tells the vertex shader to leave the vertex unlit. This has to follow the
    // winding, since Wound reads the normals to find the outside.
    for (size_t i = first; glows && i < part.vertices.size(); ++i) {
        part.vertices[i].normal = Vec3(0);
    }
    return triangles;
}

void AddPiece(Mesh& mesh, const Json& piece, Color color) {
    const glm::mat3 axes = AxesOf(piece);
    // The longer of the x and z axes is the scale, so roughness is judged by the size the piece
    // has once it is placed.
    const auto [surface, roughSurface] =
        SurfacesOfPiece(piece, std::max(glm::length(axes[0]), glm::length(axes[2])));
    if (glm::determinant(axes) == 0) {
        return;
    }
    Mesh::Part& part = PartFor(mesh, piece, color.a < 1);
    const size_t first = part.vertices.size();
    std::vector<Mesh::Triangle> triangles = Place(surface, piece, axes, color, part);
    part.triangles.insert(part.triangles.end(), triangles.begin(), triangles.end());
    // Runs before the rough vertices are added, so the bounds enclose the true surface.
    for (size_t i = first; i < part.vertices.size(); ++i) {
        part.bounds = part.bounds.Joined({part.vertices[i].position, part.vertices[i].position});
    }
    if (roughSurface) {
        triangles = Place(*roughSurface, piece, axes, color, part);
    }
    // Without a rough surface `triangles` still holds the true ones, which then serve in both
    // lists.
    part.roughTriangles.insert(part.roughTriangles.end(), triangles.begin(), triangles.end());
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
