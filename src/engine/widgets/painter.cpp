/*
 * Turns blocks, sprites and text into triangles, gathered in paint order into batches that share
 * an atlas page. SetSheet comes first: its matrix, density, alpha and clip apply to everything
 * drawn until the next sheet. Sprites and glyphs are fetched from the atlas as pictures of a
 * rounded pixel size, then reach AddQuad as blocks do. There the brush's fill cuts the quad in the
 * node's own units, and the sheet's clip cuts it again in pixels after the transform.
 */
#include "engine/widgets/painter.h"

#include <cmath>

#include "engine/scene/runtime.h"
#include "engine/widgets/atlas.h"
#include "engine/widgets/sprite_raster.h"

namespace marrowfen {
namespace {

// A larger picture is made at this many pixels and stretched.
constexpr float kLargestPicture = 1400;
// Glyph sizes and outlines are told apart to this share of a pixel.
constexpr float kGlyphSteps = 4;
// A crowd wears hundreds of bars thinner than this many pixels, which need no slicing across.
constexpr float kThinBar = 10;

// A convex shape with room for every corner that a fill and a mask can add to a quad.
class Polygon {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
    };

    Polygon(const Box2& box, const Box2& area) {
        // Boxes have y up and atlas areas have y down, so the lower corners take the area's
        // largest y.
        _corners[0] = {{box.min, 0}, {area.min.x, area.max.y}};
        _corners[1] = {{box.max.x, box.min.y, 0}, area.max};
        _corners[2] = {{box.max, 0}, {area.max.x, area.min.y}};
        _corners[3] = {{box.min.x, box.max.y, 0}, area.min};
    }

    // Keeps what lies on the side of `point` that `normal` points to.
    void Keep(Vec2 point, Vec2 normal) {
        // The corners are copied because the result is written over the same array.
        const std::array before = _corners;
        const size_t count = std::exchange(_count, 0);
        for (size_t i = 0; i < count; ++i) {
            const Corner& from = before[i];
            // The remainder joins the last corner to the first, closing the outline.
            const Corner& to = before[(i + 1) % count];
            const float fromSide = glm::dot(Vec2(from.position) - point, normal);
            const float toSide = glm::dot(Vec2(to.position) - point, normal);
            if (fromSide >= 0) {
                _corners.at(_count++) = from;
            }
            // An edge that crosses the line gains a corner at the crossing, with its uv mixed by
            // the same share. Distances of 3 and -1 put it at 0.75 of the way.
            if ((fromSide < 0) != (toSide < 0)) {
                const float share = fromSide / (fromSide - toSide);
                _corners.at(_count++) = {glm::mix(from.position, to.position, share),
                                         glm::mix(from.uv, to.uv, share)};
            }
        }
    }

    void Place(const Sheet& sheet) {
        bool isInside = true;
        for (size_t i = 0; i < _count; ++i) {
            _corners[i].position = sheet.matrix * Vec4(_corners[i].position, 1);
            // The polygon is convex, so if all its corners are inside the clip, all of it is, and
            // the four cuts can be skipped. Without a clip this stays true, so the clip is not
            // dereferenced below.
            isInside = isInside && (!sheet.clip || sheet.clip->Contains(_corners[i].position));
        }
        if (!isInside) {
            Keep(sheet.clip->min, {1, 0});
            Keep(sheet.clip->min, {0, 1});
            Keep(sheet.clip->max, {-1, 0});
            Keep(sheet.clip->max, {0, -1});
        }
    }

    template <class Visit>
    void ForEachTriangleCorner(Visit visit) const {
        // A fan from the first corner, which suits convex shapes only: five corners give three
        // triangles. A polygon that was cut away entirely gives none.
        for (size_t i = 2; i < _count; ++i) {
            visit(_corners[0]);
            visit(_corners[i - 1]);
            visit(_corners[i]);
        }
    }

private:
    // A straight cut adds at most one corner to a convex shape. Two cuts for the fill and four for
    // the clip bring a quad to 10 at most.
    std::array<Corner, 16> _corners;
    size_t _count = 4;
};

// Hands on the parts of the polygon that the brush's fill uncovers.
template <class Visit>
void ForEachFilled(Polygon&& polygon, const Brush& brush, const Box2& whole, Visit visit) {
    const Vec2 reach = whole.Size() * brush.fill;
    if (brush.fill >= 1) {
        visit(polygon);
        return;
    }
    if (brush.fillMethod == FillMethod::Clockwise) {
        // A clockwise fill above a half is not convex, so it is handed on as two pieces: the whole
        // right half, and the part of the left half that is reached. Up to a half, the right half
        // alone is cut.
        Polygon right = polygon;
        right.Keep(whole.Center(), {1, 0});
        if (brush.fill > 0.5F) {
            visit(right);
            polygon.Keep(whole.Center(), {-1, 0});
        } else {
            polygon = right;
        }
        const float angle = 2 * kPi * brush.fill;
        // The normal is at right angles to a clock hand at this angle and points back to the part
        // already swept. At a fill of 0.25 it is (0, 1), which keeps the upper right quarter.
        polygon.Keep(whole.Center(), {-std::cos(angle), std::sin(angle)});
    } else if (brush.fillMethod == FillMethod::Downwards) {
        // Keeps what is above the line, since y points up and the fill starts at the top.
        polygon.Keep(whole.max - reach, {0, 1});
    } else {
        polygon.Keep(whole.min + reach, {-1, 0});
    }
    visit(polygon);
}

std::array<uint8_t, 4> PremultipliedBytes(Color color) {
    const auto byte = [](float value) {
        return static_cast<uint8_t>(std::lround(Clamp01(value) * 255));
    };
    // Colours are multiplied by alpha beforehand: a full red at alpha 0.5 becomes 128, 0, 0, 128.
    return {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a),
            byte(color.a)};
}

// Along one axis: where the three bands of a sliced sprite begin and end.
std::array<float, 4> Bands(float min, float max, float outside, float inside) {
    // For 0 to 100 with 4 outside and 20 inside, the bands meet at -4, 20, 80 and 104.
    return {min - outside, min + inside, max - inside, max + outside};
}

// The middle band takes it all.
std::array<float, 4> WithoutEnds(const std::array<float, 4>& bands) {
    return {bands.front(), bands.front(), bands.back(), bands.back()};
}

}  // namespace

void Painter::SetSheet(const Sheet& sheet) {
    constexpr float kTolerance = 1e-3F;
    _sheet = sheet;
    const Mat4& matrix = sheet.matrix;
    // Snapping is for upright nodes with a clip whose scale equals the density. A node that is
    // turned or scaled by an animation fails the test, and so moves smoothly instead of jumping
    // between pixels.
    _snaps = sheet.clip && std::abs(matrix[0][0] - sheet.density) < kTolerance &&
             std::abs(matrix[1][1] - sheet.density) < kTolerance;
}

Vec2 Painter::Snapped(Vec2 point) const {
    const Vec2 origin(_sheet.matrix[3]);
    // Not quite a half, so that a centred edge does not flicker between two pixels.
    constexpr float kHalf = 0.51F;
    // Rounds in screen pixels and converts back. With the origin at 10 and density 2, a point at
    // 3.3 falls on pixel 16.6, is moved to 17 and comes back as 3.5.
    return _snaps ? (glm::floor(origin + point * _sheet.density + kHalf) - origin) / _sheet.density
                  : point;
}

bool Painter::IsOutOfSight(const Box2& box) const {
    return box.IsEmpty() ||
           (_sheet.clip && box.Transformed(_sheet.matrix).Cut(*_sheet.clip).IsEmpty());
}

// The fill is measured against `whole` rather than `box`, so a picture's margin does not shift it
// and the nine parts of a sliced sprite are cut along one common line.
void Painter::AddQuad(const Box2& box, const Box2& area, int page, const Brush& brush,
                      const Box2& whole) {
    const Color color = brush.color.WithAlpha(brush.color.a * _sheet.alpha);
    if (box.IsEmpty() || color.a <= 0 || brush.fill <= 0) {
        return;
    }
    // Only neighbours on the same page share a batch. Joining batches further apart would change
    // which of them lies on top.
    if (_batches.empty() || _batches.back().page != page) {
        _batches.push_back({page, 0});
    }
    const std::array<uint8_t, 4> bytes = PremultipliedBytes(color);
    ForEachFilled(Polygon(box, area), brush, whole, [&](Polygon& part) {
        part.Place(_sheet);
        part.ForEachTriangleCorner([&](const Polygon::Corner& corner) {
            _vertices.push_back({corner.position, corner.uv, bytes, brush.isGrey ? 1.0F : 0.0F});
            ++_batches.back().count;
        });
    });
}

void Painter::DrawBlock(const Box2& box, const Brush& brush) {
    AddQuad({Snapped(box.min), Snapped(box.max)}, {}, kPlain, brush, box);
}

void Painter::DrawSprite(const Sprite& sprite, const Box2& box, const Brush& brush) {
    if (IsOutOfSight(box) || brush.color.a <= 0) {
        return;
    }
    // A sliced sprite keeps its own scale, unless the box is too small for its corners.
    const Vec2 native = sprite.NativeSize();
    // The lower limit of 1 keeps an axis without slices from dividing by zero. With slices of 20,
    // a box 30 high needs room for 40 and scales the picture by 0.75.
    const Vec2 corners = glm::max(sprite.Slice() * 2.0F, 1.0F);
    const Vec2 pictured =
        sprite.IsSliced() ? native * glm::min(1.0F, ScaleToFit(corners, box.Size())) : box.Size();
    // A picture 1000 units wide at density 2 would take 2000 pixels, so its density drops to 1.4.
    // Everything below converts with this density, not the sheet's.
    const float density = glm::min(_sheet.density, ScaleToFit(pictured, Vec2(kLargestPicture)));
    const glm::ivec2 pixels = glm::max(glm::round(pictured * density), 1.0F);
    const AtlasEntry& entry = _atlas.Get({sprite.Key(), pixels.x, pixels.y, 0}, [&] {
        SpritePicture picture = Rasterize(sprite, pixels);
        return GlyphPicture{std::move(picture.bitmap), Vec2(static_cast<float>(picture.margin))};
    });
    if (entry.area.IsEmpty()) {
        return;
    }

    const Vec2 margin = entry.offset / density;
    Box2 shown{Snapped(box.min), Snapped(box.max)};
    if (!sprite.IsSliced()) {
        // The size is derived from the rounded pixel count, so that the picture is not squeezed by
        // a fraction of a pixel.
        shown.max = shown.min + Vec2(pixels) / density;
        // The quad grows to hold the picture's margin, while the fill still counts from the
        // sprite's own edges.
        AddQuad(shown.Grown(margin), entry.area, entry.page, brush, shown);
        return;
    }
    Brush sliced = brush;
    if (brush.fillMethod == FillMethod::Rightwards) {
        // Shortens the sprite itself and resets the fill to 1, so that its right end is drawn and
        // not cut off: 200 wide at 0.25 becomes 50. Other fill methods keep their fill and are cut
        // in AddQuad.
        shown.max.x = glm::mix(shown.min.x, shown.max.x, std::exchange(sliced.fill, 1));
    }
    if (shown.IsEmpty()) {
        return;
    }
    const Vec2 slice = glm::floor(sprite.Slice() / native * Vec2(pixels));
    // Each edge gets at most half the shown size, or the bands would cross: 12 wide with edges of
    // 20 leaves 6 for each. The texture's slices stay whole, so the corners are squeezed.
    const Vec2 edge = glm::min(slice / density, shown.Size() / 2.0F);
    const Vec2 texel(1.0F / Atlas::kPageSize);
    // The entry's area includes the margin; taking it off gives the sprite's own edges in texture
    // coordinates.
    const Box2 body = entry.area.Grown(-entry.offset * texel);
    const auto xs = Bands(shown.min.x, shown.max.x, margin.x, edge.x);
    const auto us = Bands(body.min.x, body.max.x, entry.offset.x * texel.x, slice.x * texel.x);
    auto ys = Bands(shown.min.y, shown.max.y, margin.y, edge.y);
    auto vs = Bands(body.min.y, body.max.y, entry.offset.y * texel.y, slice.y * texel.y);
    // The height must not exceed the pictured one, since without its end bands the bar is scaled
    // as a whole from top to bottom.
    if (shown.Size().y * density < kThinBar && shown.Size().y <= pictured.y) {
        ys = WithoutEnds(ys);
        vs = WithoutEnds(vs);
    }
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            // Rows of the box count upwards and those of the texture downwards, so row 0 takes the
            // last band.
            AddQuad({{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}},
                    {{us[x], vs[2 - y]}, {us[x + 1], vs[3 - y]}}, entry.page, sliced, shown);
        }
    }
}

// `corner` is the upper left one. Only the first `count` glyphs are drawn, and the block must hold
// at least that many.
void Painter::DrawText(const TextBlock& block, Vec2 corner, const Pen& pen, size_t count) {
    if (IsOutOfSight({corner - Vec2(0, block.size.y), corner + Vec2(block.size.x, 0)})) {
        return;
    }
    // Carries the pen's alpha and the tint, and multiplies letters, outlines and emoji alike, so
    // the whole text fades together.
    const Color opacity = Color().WithAlpha(pen.color.a) * pen.tint;
    // Every outline goes first, or it would cover the letter before.
    for (size_t i = 0; pen.outline > 0 && i < count; ++i) {
        if (block.glyphs[i].face != Face::Emoji) {
            DrawGlyph(block.glyphs[i], corner, pen.outline,
                      {pen.outlineColor * opacity, pen.isGrey});
        }
    }
    for (size_t i = 0; i < count; ++i) {
        const PlacedGlyph& glyph = block.glyphs[i];
        // The pen's alpha is taken out here because `opacity` already holds it; otherwise it would
        // count twice. A glyph's own colour comes before the pen's, and an emoji takes neither.
        const Color color =
            glyph.face == Face::Emoji ? Color() : glyph.color.value_or(pen.color.WithAlpha(1));
        DrawGlyph(glyph, corner, 0, {color * opacity, pen.isGrey});
    }
}

void Painter::DrawGlyph(const PlacedGlyph& glyph, Vec2 corner, float outline, const Brush& brush) {
    if (glyph.code <= U' ') {
        return;
    }
    const float density = _sheet.density;
    // Counts in quarter pixels, so that nearly equal sizes share a picture: 13.1 pixels becomes 52
    // steps and is rendered at 13.
    const float size = std::round(glyph.size * density * kGlyphSteps);
    const float fattening = std::round(outline * density * kGlyphSteps);
    // A sprite's key ends in 0.
    const Atlas::Key key(glyph.code, static_cast<int>(size), static_cast<int>(fattening),
                         1 + static_cast<int>(glyph.face));
    const AtlasEntry& entry = _atlas.Get(key, [&] {
        return Shared<Fonts>().Render(glyph.code, glyph.face, size / kGlyphSteps,
                                      fattening / kGlyphSteps);
    });
    const Vec2 flip(1, -1);
    // Only the pen position is snapped. The picture's offset is in its own pixels, so adding it
    // afterwards keeps the glyph on the pixel grid. The flip is needed because glyph positions
    // count downwards.
    const Vec2 upperLeft = Snapped(corner + glyph.pen * flip) + entry.offset * flip / density;
    const Vec2 extent = entry.size / density;
    const Box2 box{upperLeft - Vec2(0, extent.y), upperLeft + Vec2(extent.x, 0)};
    AddQuad(box, entry.area, entry.page, brush, box);
}

}  // namespace marrowfen
