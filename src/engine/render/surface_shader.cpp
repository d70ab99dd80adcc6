/*
 * Lights models at their vertices and leaves the fragment shader just the shadow lookup and the
 * sun's gain. Begin has to come before Draw: it puts the program in use, stores the light and
 * forgets the last shading. Draw then uploads a Shading when it differs from the one before, so
 * draws that share a shading are cheapest in a row. SetShading combines the stored light with the
 * dusk table for the shading's hour.
 */
#include "engine/render/surface_shader.h"

#include <fmt/core.h>

#include <array>

#include "engine/render/mesh.h"
#include "engine/render/shadow_map.h"

namespace marrowfen {
namespace {

// All the lighting is done at the vertices: on software GL, pixels are what a frame costs.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
uniform mat4 worldToClip;
uniform mat4 worldToSun;
uniform float sunTexel;
uniform vec3 toSun;
uniform vec4 sky;
uniform vec4 bounce;
uniform vec4 tint;
uniform float plain;
uniform float unlit;
uniform float pulse;
uniform float moonlight;
out vec4 shaded;
out vec4 sunlight;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    vec4 paint = vec4(mix(color.rgb, vec3(1.0), plain), color.a) * tint;
    float lit = dot(normal, normal) > 0.0 ? 1.0 - unlit : 0.0;
    vec3 n = lit > 0.0 ? normalize(normal) : vec3(0.0, 1.0, 0.0);
    float facing = dot(n, toSun);

    // Upright faces darken towards the floor, and the shaded side still turns away gradually.
    float floorShade = 0.11 * (1.0 - abs(n.y)) * (1.0 - clamp(position.y / 2.5, 0.0, 1.0));
    vec3 ambient = mix(bounce.rgb, sky.rgb, 0.5 + 0.5 * n.y);
    ambient *= (1.0 - floorShade) * (1.0 + 0.08 * min(facing, 0.0));
    // By moonlight colours pale, so that the blue shows on all of them.
    float brightness = dot(paint.rgb, vec3(0.3, 0.55, 0.15));
    vec3 seen = mix(paint.rgb, vec3(brightness), moonlight) * ambient;

    vec3 rgb = mix(mix(paint.rgb, seen, lit), vec3(1.0, 1.0, 0.92), pulse * 0.75);
    shaded = vec4(rgb, 1.0) * paint.a;
    // Looking the shadow up a little off the surface keeps a face from shading itself.
    vec3 lookup = position + (n * 2.0 + toSun) * sunTexel;
    sunlight.xyz = (worldToSun * vec4(lookup, 1.0)).xyz * 0.5 + 0.5;
    sunlight.w = lit * sqrt(max(facing, 0.0)) * smoothstep(0.0, 0.25, facing) * (1.0 - pulse);
}
)";

// The constructor puts the definition of TAPS in front of this text. With four taps, the offsets
// are a vector of 0.9 by 0.35 texels, the same turned by a right angle, and the opposites of both.
// The colour that arrives is already multiplied by its alpha, so the gain scales rgb and leaves
// alpha as it is.
constexpr std::string_view kFragmentShader = R"(
uniform highp sampler2DShadow shadowMap;
// The sun's light as a multiple of the light in the shade.
uniform vec3 sunGain;
in vec4 shaded;
in vec4 sunlight;
out vec4 pixel;

float Sunshine() {
#if TAPS == 0
    return 1.0;
#elif TAPS == 1
    return textureLod(shadowMap, sunlight.xyz, 0.0);
#else
    vec3 spread = vec3(0.9, 0.35, 0.0) / float(textureSize(shadowMap, 0).x);
    vec3 across = vec3(-spread.y, spread.x, 0.0);
    return 0.25 * (textureLod(shadowMap, sunlight.xyz + spread, 0.0) +
                   textureLod(shadowMap, sunlight.xyz - spread, 0.0) +
                   textureLod(shadowMap, sunlight.xyz + across, 0.0) +
                   textureLod(shadowMap, sunlight.xyz - across, 0.0));
#endif
}

void main() {
    pixel = vec4(shaded.rgb * (1.0 + sunGain * (sunlight.w * Sunshine())), shaded.a);
}
)";

// The light at one value of "_DayToNight".
struct Dusk {
    float night;
    // Multiplies the light in the shade.
    Color ambient;
    // Scales the sun's gain over the shade. As that gain multiplies a colour that already has
    // `ambient` in it, sunlit faces dim with the ambient light too.
    float sunShare;
    // How far paint is mixed towards its own grey before it is lit.
    float moonlight;
};

// Outdoors goes through them all, so lamplight doubles as the gold of early evening.
constexpr std::array<Dusk, 4> kDusk = {{
    {0.0F, {1, 1, 1}, 1, 0},
    {0.3F, {1.17F, 1.07F, 0.88F}, 0.42F, 0},
    {0.8F, {0.94F, 0.74F, 0.76F}, 0.5F, 0.15F},
    {1.5F, {0.37F, 0.47F, 0.74F}, 0.5F, 0.42F},
}};

// Interpolates between the two entries around `night`. At 0.55 the loop stops at next = 2, the
// share is 0.25 / 0.5 = 0.5, and sunShare lies halfway from 0.42 to 0.5, at 0.46.
Dusk DuskAt(float night) {
    size_t next = 1;
    // The first condition keeps `next` on a valid entry, so nights past the last one still use the
    // last pair.
    while (next + 1 < kDusk.size() && kDusk[next].night < night) {
        ++next;
    }
    const Dusk& from = kDusk[next - 1];
    const Dusk& to = kDusk[next];
    const float share = (night - from.night) / (to.night - from.night);
    return {night, Lerp(from.ambient, to.ambient, share), Lerp(from.sunShare, to.sunShare, share),
            Lerp(from.moonlight, to.moonlight, share)};
}

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// None and Plain have the values 0 and 1, which are also their numbers of taps; Soft would be 2.
int Taps(SurfaceShader::Shadows shadows) {
    return shadows == SurfaceShader::Shadows::Soft ? 4 : static_cast<int>(shadows);
}

}  // namespace

// The order and sizes match locations 0, 1 and 2 of the vertex shader, so change both together.
gl::Buffer MakeMeshBuffer() {
    return {sizeof(Mesh::Vertex),
            {{3, GL_FLOAT, offsetof(Mesh::Vertex, position)},
             {3, GL_FLOAT, offsetof(Mesh::Vertex, normal)},
             {4, GL_FLOAT, offsetof(Mesh::Vertex, color)}}};
}

SurfaceShader::SurfaceShader(Shadows shadows)
    : _program(kVertexShader, fmt::format("#define TAPS {}\n{}", Taps(shadows), kFragmentShader)) {}

void SurfaceShader::Begin(const View& view, const Daylight& light, const ShadowMap* shadows) {
    _light = light;
    // Sky, bounce and sunGain depend on the light but are set in SetShading, so the next Draw has
    // to upload them even for an unchanged shading.
    _shading.reset();
    _program.Use();
    _program.Set("worldToClip", view.worldToClip);
    // Daylight holds the way the light travels, the shader wants the way back to the sun, at unit
    // length because `facing` is used as a cosine.
    _program.Set("toSun", -Normalized(light.direction));
    if (shadows) {
        shadows->Bind();
        _program.Set("worldToSun", shadows->SunView().worldToClip);
        _program.Set("sunTexel", shadows->TexelSize());
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Wound makes the cross product of a triangle's edges point outwards, which in the left-handed
    // space of View is clockwise as seen from outside.
    glFrontFace(GL_CW);
}

void SurfaceShader::SetLayer(Layer layer) {
    // Translucent triangles are still tested against the depth but do not write it, so they cannot
    // hide what is drawn after them.
    glDepthMask(layer == Layer::Opaque);
    // The source factor is GL_ONE because the shader has already multiplied the colour by alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    (layer == Layer::Opaque ? glDisable : glEnable)(GL_BLEND);
}

// The three vertices are identical, so the triangle has no area and covers no pixel. It is drawn
// once with the state of each layer, and the translucent state stays set afterwards.
void SurfaceShader::Rehearse() {
    gl::Buffer point = MakeMeshBuffer();
    point.SetVertices(std::array<Mesh::Vertex, 3>{});
    Begin(View(), Daylight(), nullptr);
    for (const Layer layer : {Layer::Opaque, Layer::Translucent}) {
        SetLayer(layer);
        point.Draw(0, 3);
    }
}

void SurfaceShader::SetShading(const Shading& shading) {
    const Dusk dusk = DuskAt(shading.night);
    _program.Set("sky", _light.sky * dusk.ambient);
    _program.Set("bounce", _light.bounce * dusk.ambient);
    // The fragment shader multiplies the shade's colour, so the sun goes in as a ratio to the sky:
    // for the default red 0.39 / 0.72, about 0.54, before sunShare.
    _program.Set("sunGain", Rgb(_light.sun) / Rgb(_light.sky) * dusk.sunShare);
    _program.Set("moonlight", dusk.moonlight);
    _program.Set("tint", shading.color);
    _program.Set("plain", shading.plain ? 1.0F : 0.0F);
    _program.Set("unlit", shading.unlit ? 1.0F : 0.0F);
    _program.Set("pulse", shading.pulse);
    _shading = shading;
}

void SurfaceShader::Draw(const Shading& shading, const gl::Buffer& buffer, size_t first,
                         size_t count, FrameStats& stats) {
    if (count == 0 || shading.color.a <= 0) {
        return;
    }
    // After Begin the optional is empty and so differs from every shading, which makes the first
    // Draw upload.
    if (_shading != shading) {
        SetShading(shading);
    }
    buffer.DrawIndexed(first, count);
    stats.triangles += static_cast<int>(count / 3);
    ++stats.drawCalls;
}

}  // namespace marrowfen
