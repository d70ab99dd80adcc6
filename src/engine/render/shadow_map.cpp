#include "engine/render/shadow_map.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace marrowfen {
namespace {

constexpr int kTexels = 2048;
// How much wider than the view it is drawn, and how much wider it may get as the view zooms in.
constexpr float kMargin = 1.5F;
constexpr float kMostSlack = 2.4F;
// Sizes go up by this factor, so that shadows stay exactly put when a pan redraws them.
constexpr float kSizeStep = 1.2F;
constexpr float kHighestReceiver = 14;
constexpr float kPerspectiveReach = 50;
constexpr float kLeastSteepness = 0.2F;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 worldToClip;
void main() { gl_Position = worldToClip * vec4(position, 1.0); }
)";
constexpr std::string_view kFragmentShader = "void main() {}";

// The box, in the sun's space, round all that the view can show.
Box Needed(const View& view, Quat sunRotation) {
    const Quat toSun = glm::conjugate(sunRotation);
    const Vec3 forward = view.Forward();
    if (!view.IsOrthographic() || forward.y > -kLeastSteepness) {
        const Vec3 ahead = view.position + Flattened(forward) * kPerspectiveReach / 2.0F;
        return Box::Around(toSun * ahead, Vec3(2 * kPerspectiveReach));
    }
    const auto seen = [&](Vec2 corner, float height) {
        const Vec2 half(view.halfHeight * view.pixels.x / view.pixels.y, view.halfHeight);
        const Vec3 origin = view.position + view.rotation * Vec3(corner * half, 0);
        const Vec3 point = toSun * (origin + forward * (height - origin.y) / forward.y);
        return Box{point, point};
    };
    Box needed = seen(Vec2(0), 0);
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        needed = needed.Joined(seen(corner, 0)).Joined(seen(corner, kHighestReceiver));
    }
    return needed;
}

float Span(const Box& box) {
    return std::max(box.Size().x, box.Size().y);
}

}  // namespace

ShadowMap::ShadowMap()
    : _depth(kTexels, kTexels, GL_DEPTH_COMPONENT32F), _program(kVertexShader, kFragmentShader) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Id(), 0);
}

bool ShadowMap::Serves(const View& view, Vec3 sunDirection) const {
    const Box needed = Needed(view, _sunView.rotation);
    return sunDirection == _sunDirection && view.ShowsDetail() == _showsDetail &&
           Span(_covered) < Span(needed) * kMostSlack && needed.min.x >= _covered.min.x &&
           needed.max.x <= _covered.max.x && needed.min.y >= _covered.min.y &&
           needed.max.y <= _covered.max.y;
}

void ShadowMap::BeginDrawing(const View& view, Vec3 sunDirection) {
    // With x along the world's x, the shadows of most edges follow the rows of texels.
    const Quat rotation = LookRotation(sunDirection, glm::cross(sunDirection, kRight));
    const Box needed = Needed(view, rotation);
    const float span =
        std::pow(kSizeStep, std::ceil(std::log(Span(needed) * kMargin) / std::log(kSizeStep)));
    const float texel = span / kTexels;
    const Vec3 center = glm::round(needed.Center() / texel) * texel;
    _covered = Box::Around(center, Vec3(span));
    _sunDirection = sunDirection;
    _showsDetail = view.ShowsDetail();
    _sunView = View::Orthographic(rotation * center, rotation, span / 2, Vec2(kTexels));

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glViewport(0, 0, kTexels, kTexels);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glClear(GL_DEPTH_BUFFER_BIT);
    _program.Use();
    _program.Set("worldToClip", _sunView.worldToClip);
}

float ShadowMap::TexelSize() const {
    return Span(_covered) / kTexels;
}

}  // namespace marrowfen
