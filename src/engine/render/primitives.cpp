/*
 * Builds the points, normals and triangles of two forms. A prism's outline is first made
 * anticlockwise, because Outwards and IsEar count on that direction; it then gets walls, perhaps a
 * bevel, and caps that Triangulate cuts up. A lathe hands each stretch of its profile to Spinner,
 * which makes a flat disc or a band of sides. The helpers append to one Surface and offset their
 * indices by the points already there.
 */
#include "engine/render/primitives.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/base/failure.h"

namespace marrowfen {
namespace {

using Corners = std::array<uint32_t, 3>;

// Two stretches of a profile that meet at less than about 65 degrees are shaded as one curve.
constexpr float kSmoothCosine = 0.42F;
// Keeps the bevel of a needle-sharp corner from shooting off.
constexpr float kLeastMitre = 0.3F;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// To the right of the way from one point to the other: outwards, on an anticlockwise outline.
Vec2 Outwards(Vec2 from, Vec2 to) {
    return Vec2(Normalized({to.y - from.y, from.x - to.x, 0}));
}

uint32_t NextIndex(const Surface& surface) {
    return static_cast<uint32_t>(surface.points.size());
}

// The sum is twice the signed area, negative for a clockwise outline. Left clockwise, walls would
// face inwards and a bevel would grow outwards.
void MakeAnticlockwise(std::vector<Vec2>& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    if (area < 0) {
        std::ranges::reverse(outline);
    }
}

// An ear is a corner that bends outwards and whose triangle holds no other remaining corner, not
// even on its edge. Points equal to one of its three corners are passed over, since `left` still
// lists the ear itself.
bool IsEar(const std::vector<Vec2>& outline, Corners ear, const std::vector<uint32_t>& left) {
    const Vec2 a = outline[ear[0]];
    const Vec2 b = outline[ear[1]];
    const Vec2 c = outline[ear[2]];
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](uint32_t index) {
               const Vec2 p = outline[index];
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 &&
                      Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
           });
}

// By clipping ears. An outline that crosses itself may have none, and loses its last corner.
std::vector<Corners> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0U);
    std::vector<Corners> triangles;
    for (size_t at = 0; left.size() >= 3; ++at) {
        const size_t count = left.size();
        const Corners ear{left[(at + count - 1) % count], left[at], left[(at + 1) % count]};
        // The last candidate of a round is taken whether it is an ear or not, so the loop ends,
        // and an outline of n corners gives n - 2 triangles.
        if (at + 1 == count || IsEar(outline, ear, left)) {
            triangles.push_back(ear);
            std::erase(left, ear[1]);
            // Wraps round to 0 with the loop's increment, so the search starts again at the first
            // corner left.
            at = static_cast<size_t>(-1);
        }
    }
    return triangles;
}

void AddCap(Surface& surface, const std::vector<Vec2>& outline, float y, Vec3 normal) {
    const uint32_t first = NextIndex(surface);
    for (const Vec2 point : outline) {
        surface.points.push_back({{point.x, y, point.y}, normal});
    }
    for (const auto& [a, b, c] : Triangulate(outline)) {
        surface.triangles.push_back({first + a, first + b, first + c});
    }
}

void AddWalls(Surface& surface, const std::vector<Vec2>& lower, float lowerY,
              const std::vector<Vec2>& upper, float upperY) {
    for (size_t i = 0; i < lower.size(); ++i) {
        const size_t next = (i + 1) % lower.size();
        const Vec2 out = Outwards(lower[i], lower[next]);
        const float rise = upperY - lowerY;
        // Perpendicular to the slope: with a rise of 2 and an upper edge set in by 1, the wall
        // runs 1 in and 2 up, and the normal points 2 out and 1 up.
        const Vec3 normal{out.x * rise, glm::dot(out, lower[i] - upper[i]), out.y * rise};
        const uint32_t first = NextIndex(surface);
        for (const size_t corner : {i, next}) {
            surface.points.push_back({{lower[corner].x, lowerY, lower[corner].y}, normal});
            surface.points.push_back({{upper[corner].x, upperY, upper[corner].y}, normal});
        }
        surface.triangles.push_back({first, first + 1, first + 2});
        surface.triangles.push_back({first + 1, first + 3, first + 2});
    }
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    std::vector<Vec2> inset;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = Outwards(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = Outwards(outline[i], outline[(i + 1) % count]);
        // Moves both edges that meet here by `distance`: at a right angle the divisor is 1 and the
        // corner moves that far along each normal, while on a straight line it is 2, for two equal
        // normals.
        const float mitre = std::max(1 + glm::dot(before, after), kLeastMitre);
        inset.push_back(outline[i] - (before + after) * distance / mitre);
    }
    return inset;
}

// Spins one stretch of a lathe's profile after another.
class Spinner {
public:
    Spinner(const Lathe& lathe, Surface& surface) : _lathe(lathe), _surface(surface) {}

    void AddStretch(size_t index) {
        const Vec2 from = _lathe.profile[index];
        const Vec2 to = _lathe.profile[index + 1];
        // A level stretch with an end on the axis closes the form, facing down where it starts
        // there and up where it ends there. One radius is 0, so their sum is the disc's.
        const bool isCap = (from.x == 0 || to.x == 0) && from.y == to.y;
        if (isCap && index == 0 && from.x == 0 && !_lathe.hasUnderside) {
            return;
        }
        if (isCap && _lathe.arc == 0) {
            AddDisc(from.x + to.x, from.y, from.x == 0 ? -kUp : kUp);
        } else {
            AddBand(index);
        }
    }

private:
    // A whole lathe has a flat side, not an edge, towards +z.
    Vec3 Spun(Vec2 point, float step) const {
        const auto sides = static_cast<float>(_lathe.sides);
        // Angle 0 is +z. An arc of 90 in 3 sides has its edges at -45, -15, 15 and 45 degrees; a
        // whole lathe of 4 sides has them at 45, 135, 225 and 315, so its last side straddles +z.
        const float angle = _lathe.arc > 0 ? glm::radians(_lathe.arc) * (step / sides - 0.5F)
                                           : 2 * kPi * (step + 0.5F) / sides;
        return {point.x * std::sin(angle), point.y, point.x * std::cos(angle)};
    }

    // The normal of a stretch at the end it shares with a neighbour, which may not exist.
    Vec2 NormalTowards(size_t index, size_t neighbour) const {
        const std::vector<Vec2>& profile = _lathe.profile;
        const Vec2 own = Outwards(profile[index], profile[index + 1]);
        // For the first stretch `index - 1` wraps to the largest number, so this one test covers
        // both ends of the profile.
        if (_lathe.isFaceted || neighbour >= profile.size() - 1) {
            return own;
        }
        const Vec2 other = Outwards(profile[neighbour], profile[neighbour + 1]);
        return glm::dot(own, other) > kSmoothCosine ? glm::normalize(own + other) : own;
    }

    void AddDisc(float radius, float y, Vec3 normal) {
        const uint32_t first = NextIndex(_surface);
        for (uint32_t side = 0; side < static_cast<uint32_t>(_lathe.sides); ++side) {
            _surface.points.push_back({Spun({radius, y}, static_cast<float>(side)), normal});
            if (side >= 2) {
                _surface.triangles.push_back({first, first + side - 1, first + side});
            }
        }
    }

    void AddBand(size_t index) {
        const Vec2 from = _lathe.profile[index];
        const Vec2 to = _lathe.profile[index + 1];
        const Vec2 fromNormal = NormalTowards(index, index - 1);
        const Vec2 toNormal = NormalTowards(index, index + 1);
        const auto addEdge = [&](float step, float facing) {
            _surface.points.push_back({Spun(from, step), Spun(fromNormal, facing)});
            _surface.points.push_back({Spun(to, step), Spun(toNormal, facing)});
        };
        // A faceted side gives both its edges the normal of its middle, half a step in from each,
        // and so needs points of its own. A smooth one shares an edge with the side before: 8
        // sides take 18 points instead of 32.
        const float lean = _lathe.isFaceted ? 0.5F : 0;
        for (int side = 0; side < _lathe.sides; ++side) {
            const auto step = static_cast<float>(side);
            if (side == 0 || _lathe.isFaceted) {
                addEdge(step, step + lean);
            }
            addEdge(step + 1, step + 1 - lean);
            const uint32_t first = NextIndex(_surface) - 4;
            // An end on the axis makes two of the side's four points coincide, and the triangle
            // that uses both would have no area.
            if (from.x != 0) {
                _surface.triangles.push_back({first, first + 1, first + 2});
            }
            if (to.x != 0) {
                _surface.triangles.push_back({first + 1, first + 3, first + 2});
            }
        }
    }

    const Lathe& _lathe;
    Surface& _surface;
};

}  // namespace

Surface SurfaceOf(Prism prism) {
    if (prism.outline.size() < 3) {
        Fail("an outline needs three points");
    }
    MakeAnticlockwise(prism.outline);
    std::vector<Vec2> top = prism.outline;
    for (Vec2& point : top) {
        point *= prism.taper;
    }
    Surface surface;
    if (prism.height != 0) {
        // The bevel takes at most 95% of the height, so some wall remains below it: a height of 1
        // and a bevel of 2 put the shoulder at 0.05.
        const float shoulder = prism.height - std::min(prism.bevel, prism.height * 0.95F);
        AddWalls(surface, prism.outline, 0, top, shoulder);
        if (prism.bevel > 0) {
            std::vector<Vec2> inset = Inset(top, prism.bevel);
            AddWalls(surface, top, shoulder, inset, prism.height);
            top = std::move(inset);
        }
        if (prism.hasUnderside) {
            AddCap(surface, prism.outline, 0, -kUp);
        }
    }
    AddCap(surface, top, prism.height, kUp);
    return surface;
}

Surface SurfaceOf(const Lathe& lathe) {
    if (lathe.profile.size() < 2 || lathe.sides < 1) {
        Fail("a lathe needs two points and a side");
    }
    Surface surface;
    Spinner spinner(lathe, surface);
    for (size_t index = 0; index + 1 < lathe.profile.size(); ++index) {
        spinner.AddStretch(index);
    }
    return surface;
}

}  // namespace marrowfen
