/*
 * Paints a sprite's layers, in their order, into one bitmap whose colours are already multiplied
 * by their alpha. Rasterize works out scale and margin, then DrawLayer maps each pixel back into
 * the layer's own unturned frame. There the ink comes either from a signed distance, negative
 * inside the shape, or from a picture made beforehand by PictureOf. Blend then joins that ink to
 * what earlier layers left, so reordering layers changes what erasing and inside ones do. A layer
 * that shows another sprite goes through Rasterize again.
 */
#include "engine/widgets/sprite_raster.h"

#include <cmath>
#include <limits>

#include "engine/render/snapshot.h"
#include "engine/scene/runtime.h"
#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"
#include "engine/widgets/sprite.h"

namespace marrowfen {
namespace {

// The point's quadrant picks the corner radius, which is held to the shorter half side. With half
// (10, 5), radius 2 and point (12, 0), beyond is (4, -3), and 4 + 0 - 2 gives a distance of 2.
float BoxDistance(Vec2 point, Vec2 half, Vec4 radii) {
    const float upper = point.x < 0 ? radii.x : radii.y;
    const float lower = point.x < 0 ? radii.w : radii.z;
    const float radius = glm::min(point.y > 0 ? upper : lower, glm::min(half.x, half.y));
    const Vec2 beyond = glm::abs(point) - half + radius;
    return glm::length(glm::max(beyond, 0.0F)) + glm::min(glm::max(beyond.x, beyond.y), 0.0F) -
           radius;
}

// Exact for a circle, and close enough near the edge of any other ellipse.
float EllipseDistance(Vec2 point, Vec2 half) {
    // The level is 1 on the edge, and dividing by the slope turns it into a length. For a circle
    // of radius 5 and a point 10 from the centre, level 2 and slope 0.4 give 2 * 1 / 0.4 = 5.
    const float level = glm::length(point / half);
    const float slope = glm::length(point / (half * half));
    // At the centre the slope is 0 and cannot divide; the nearest edge is then the shorter half
    // axis away.
    return slope == 0 ? -glm::min(half.x, half.y) : level * (level - 1) / slope;
}

float SegmentDistance(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // Two equal ends would divide zero by zero, so such a segment counts as a point.
    const float share = from == to ? 0 : glm::dot(point - from, along) / glm::dot(along, along);
    return glm::distance(point, from + along * Clamp01(share));
}

float PathDistance(Vec2 point, const std::vector<Vec2>& points, bool isClosed) {
    float nearest = std::numeric_limits<float>::max();
    bool isInside = false;
    // A closed path starts at 0 to join the last point to the first; an open one starts at 1. With
    // no segment at all the distance stays huge and nothing is painted.
    for (size_t i = isClosed ? 0 : 1; i < points.size(); ++i) {
        const Vec2 from = points[(i + points.size() - 1) % points.size()];
        const Vec2 to = points[i];
        nearest = glm::min(nearest, SegmentDistance(point, from, to));
        // Counts the edges crossed by a ray to the right; an odd number means inside. Comparing
        // both ends with the same strict sign counts a shared corner once and skips level edges,
        // whose height of 0 would otherwise divide.
        if (isClosed && (from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) {
            isInside = !isInside;
        }
    }
    return isInside ? -nearest : nearest;
}

float ShapeDistance(const SpriteLayer& layer, Vec2 point, Vec2 half) {
    float distance = 0;
    if (layer.shape == LayerShape::Box) {
        distance = BoxDistance(point, half, layer.radius);
    } else if (layer.shape == LayerShape::Ellipse) {
        distance = EllipseDistance(point, half);
    } else {
        const bool isClosed = layer.shape == LayerShape::Polygon;
        // Taking the radius off moves the edge outwards, which rounds a polygon's corners and
        // gives a bare line its thickness.
        distance = PathDistance(point, layer.points, isClosed) - layer.radius.x;
    }
    // With stroke 2, a point 1 inside the edge gets max(-1, -1) = -1 and stays; one 3 inside gets
    // max(-3, 1) = 1 and falls in the hollow.
    return layer.stroke > 0 ? glm::max(distance, -distance - layer.stroke) : distance;
}

// At least one pixel each way, so that a tiny layer still yields a bitmap: 0.3 rounds to 0 and
// becomes 1.
glm::ivec2 WholePixels(Vec2 size) {
    return glm::max(glm::round(size), 1.0F);
}

Bitmap EmojiPicture(const std::string& emoji, Vec2 room) {
    // Only the first character of the string is looked up. PictureOf calls this for a string that
    // is not empty, which front() needs.
    const Bitmap full = Shared<Fonts>().Emoji(DecodeUtf8(emoji).front());
    if (full.IsEmpty()) {
        Fail("there is no emoji \"{}\"", emoji);
    }
    const glm::ivec2 size = WholePixels(full.Size() * ScaleToFit(full.Size(), room));
    return full.Resized(size.x, size.y);
}

// One line, as large as fits.
Bitmap LetteringPicture(const std::string& text, Vec2 room) {
    // A first layout at the room's full height shows how far the line must shrink. The size never
    // grows past that height: a fit of 0.5 in a room 40 high gives size 20.
    const Vec2 natural = LayOutText(text, {.size = room.y, .lineHeight = 1}, {}).size;
    const float size = room.y * glm::min(1.0F, ScaleToFit(natural, room));
    const TextBlock block = LayOutText(text, {.size = size}, {});
    // The two extra pixels leave a border of one on each side; the 1 added to each glyph's corner
    // below matches it.
    const glm::ivec2 pixels = WholePixels(block.size + 2.0F);
    Bitmap line(pixels.x, pixels.y);
    for (const PlacedGlyph& glyph : block.glyphs) {
        const GlyphPicture picture = Shared<Fonts>().Render(glyph.code, glyph.face, size, 0);
        const Vec2 corner = glm::round(glyph.pen + picture.offset) + 1.0F;
        for (int y = 0; y < line.Height(); ++y) {
            for (int x = 0; x < line.Width(); ++x) {
                const Vec4 ink = picture.bitmap.Sample(Vec2(x, y) + 0.5F - corner);
                // The greater value wins, so a glyph's empty surroundings do not wipe out its
                // neighbours and overlaps do not add up.
                line.At(x, y) = glm::max(line.At(x, y), ink);
            }
        }
    }
    return line;
}

// `snapshot` is a description or the path of one.
Bitmap SnapshotPicture(const Json& snapshot, glm::ivec2 room) {
    // Works on a copy, as the size set next must not end up in the layer's own description.
    Json description = snapshot.IsString() ? Resources::Read(snapshot.AsString()) : snapshot;
    // Replaces a size given in content by the room's shorter side.
    description.Set("size", glm::min(room.x, room.y));
    const Picture picture = Snapshot(description, "a sprite's snapshot").Take();
    Bitmap bitmap(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color pixel = picture.At(x, y);
            bitmap.At(x, y) = {pixel.r, pixel.g, pixel.b, pixel.a};
        }
    }
    return bitmap;
}

// What a layer shows in place of a shape, at the size it is shown in; empty for a shape.
Bitmap PictureOf(const SpriteLayer& layer, Vec2 room) {
    if (!layer.emoji.empty()) {
        return EmojiPicture(layer.emoji, room);
    }
    if (!layer.text.empty()) {
        return LetteringPicture(layer.text, room);
    }
    if (!layer.snapshot.IsNull()) {
        return SnapshotPicture(layer.snapshot, WholePixels(room));
    }
    if (layer.sprite) {
        const Vec2 size = layer.sprite->NativeSize();
        // This bitmap includes the inner sprite's margin and so may exceed the room. The margin is
        // equal on all sides, so centring the bitmap still centres the sprite.
        return Rasterize(*layer.sprite, WholePixels(size * ScaleToFit(size, room))).bitmap;
    }
    return {};
}

Vec4 Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

// White at alpha a is (a, a, a, a) in this form, hence the mix towards alpha and not towards 1. A
// half-clear red (0.5, 0, 0, 0.5) with whiteness 1 becomes 0.5 in all four.
Vec4 Bleached(Vec4 pixel, float whiteness) {
    const float grey = glm::dot(Vec3(pixel), Vec3(0.299F, 0.587F, 0.114F));
    return {Vec3(glm::mix(grey, pixel.a, whiteness)), pixel.a};
}

Vec4 PictureInk(const SpriteLayer& layer, const Bitmap& picture, Vec2 point, float scale) {
    constexpr int kRimSamples = 12;
    Vec4 ink = picture.Sample(point);
    if (layer.bleach) {
        ink = Bleached(ink, *layer.bleach);
    }
    // An opaque pixel would hide the rim entirely, so the samples are spared.
    if (!layer.outline || ink.a >= 1) {
        return ink;
    }
    float rim = 0;
    for (int i = 0; i < kRimSamples; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kRimSamples;
        // Looks for the picture on a circle as wide as the stroke; the strongest alpha found there
        // is the rim's strength.
        const Vec2 reach = Vec2(std::cos(angle), std::sin(angle)) * layer.stroke * scale;
        rim = glm::max(rim, picture.Sample(point + reach).a);
    }
    // The rim lies beneath the picture: where the ink has alpha 0.25, three quarters of the rim
    // show through.
    return ink + Premultiplied(*layer.outline) * rim * (1 - ink.a);
}

void Blend(const SpriteLayer& layer, Vec4 ink, Vec4& pixel) {
    if (layer.erases) {
        pixel *= 1 - ink.a;
    } else {
        // An inside layer leaves the pixel's alpha as it was: with p there and ink a, a * p + p *
        // (1 - a) is p. Erasing takes precedence when both flags are set.
        pixel = ink * (layer.inside ? pixel.a : 1) + pixel * (1 - ink.a);
    }
}

// `scale` is pixels to a unit; the sprite's centre is the bitmap's.
void DrawLayer(const SpriteLayer& layer, Vec2 spriteSize, Vec2 scale, Bitmap& bitmap) {
    const Vec2 size = layer.size.value_or(spriteSize);
    // Made once for the layer, at its size in pixels, as rendering it is far too dear to repeat
    // per pixel.
    const Bitmap picture = PictureOf(layer, size * scale);
    // The sprite's y points up and the bitmap's down. Multiplying by this goes to pixels, dividing
    // by it comes back.
    const Vec2 flip = scale * Vec2(1, -1);
    const Vec2 middle = bitmap.Size() / 2.0F;
    const Box2 bounds = layer.Bounds(spriteSize);
    // Two pixels more on each side leave room for the soft edge; the cut keeps At within the
    // bitmap.
    const Box2 area = bounds.Transformed(Compose({middle, 0}, kNoRotation, {flip, 1}))
                          .Grown(Vec2(2))
                          .Cut({{0, 0}, bitmap.Size()});
    const float sine = std::sin(glm::radians(layer.rotation));
    const float cosine = std::cos(glm::radians(layer.rotation));
    // Even a sharp edge fades over 1.4 pixels, which smooths it. At 2 pixels to a unit that is 0.7
    // units.
    const float edge = glm::max(layer.blur, 1.4F / glm::min(scale.x, scale.y));
    const Vec4 above = Premultiplied(layer.color);
    const Vec4 below = Premultiplied(layer.colorBelow.value_or(layer.color));

    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y) {
        for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x) {
            const Vec2 inSprite = (Vec2(x, y) + 0.5F - middle) / flip;
            const Vec2 away = inSprite - layer.at;
            // Turns the point back by the layer's rotation, so that shape and picture can be read
            // as if upright. At 90 degrees, (0, 1) becomes (1, 0).
            const Vec2 point(away.x * cosine + away.y * sine, away.y * cosine - away.x * sine);
            Vec4 ink;
            if (picture.IsEmpty()) {
                const float distance = ShapeDistance(layer, point, size / 2.0F);
                // Exactly on the edge this gives one half, and it reaches 1 and 0 half an edge
                // width to either side.
                ink = Vec4(1 - glm::smoothstep(-edge / 2, edge / 2, distance));
            } else {
                ink = PictureInk(layer, picture, point * flip + picture.Size() / 2.0F, scale.x);
            }
            // Measured up the bounds in the sprite's frame, so the gradient stays upright when the
            // layer is turned.
            const float height = (inSprite.y - bounds.min.y) / bounds.Size().y;
            // The colour multiplies a picture as well as a shape, so it tints or fades emoji,
            // letters and nested sprites.
            Blend(layer, ink * Lerp(below, above, height), bitmap.At(x, y));
        }
    }
}

}  // namespace

SpritePicture Rasterize(const Sprite& sprite, glm::ivec2 pixels) {
    const Vec2 scale = Vec2(pixels) / sprite.NativeSize();
    // The larger scale serves both axes, and one pixel is added for the soft edge. A native size
    // of 100 drawn at 200 with overhang 5 gives 10 + 1 = 11, so the bitmap is 222 wide.
    const int margin =
        static_cast<int>(std::ceil(sprite.Overhang() * glm::max(scale.x, scale.y))) + 1;
    SpritePicture picture{Bitmap(pixels.x + 2 * margin, pixels.y + 2 * margin), margin};
    for (const SpriteLayer& layer : sprite.Layers()) {
        DrawLayer(layer, sprite.NativeSize(), scale, picture.bitmap);
    }
    return picture;
}

}  // namespace marrowfen
