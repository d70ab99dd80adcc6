#include "engine/render/shadow_map.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace marrowfen {
namespace {

// How much wider than the view it is drawn, and how much wider it may get as the view zooms in.
constexpr float kMargin = 1.5F;
constexpr float kMostSlack = 2.4F;
// With less to spare than this, it is time to begin the next map.
constexpr float kLeastMargin = 1.25F;
// Sizes go up by this factor, so that shadows stay exactly put when a pan redraws them.
constexpr float kSizeStep = 1.2F;
constexpr float kHighestReceiver = 14;
constexpr float kPerspectiveReach = 50;
constexpr float kLeastSteepness = 0.2F;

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

ShadowMap::ShadowMap() : _depth(kTexels, kTexels, GL_DEPTH_COMPONENT32F) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Id(), 0);
}

void ShadowMap::Aim(const View& view, Vec3 sunDirection) {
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
}

bool ShadowMap::Holds(const Box& needed) const {
    return needed.min.x >= _covered.min.x && needed.max.x <= _covered.max.x &&
           needed.min.y >= _covered.min.y && needed.max.y <= _covered.max.y;
}

bool ShadowMap::Covers(const View& view, Vec3 sunDirection) const {
    return sunDirection == _sunDirection && Holds(Needed(view, _sunView.rotation));
}

bool ShadowMap::Suits(const View& view, Vec3 sunDirection) const {
    const Box needed = Needed(view, _sunView.rotation);
    return sunDirection == _sunDirection && view.ShowsDetail() == _showsDetail &&
           Span(_covered) < Span(needed) * kMostSlack &&
           Holds(Box::Around(needed.Center(), needed.Size() * kLeastMargin));
}

ShadowMap::Area ShadowMap::AreaOf(const Box& box) const {
    const Box inClip = box.Transformed(_sunView.worldToClip);
    const auto texel = [](Vec2 clip, float beyond) {
        return glm::clamp((clip + 1.0F) * (kTexels / 2.0F) + beyond, Vec2(0), Vec2(kTexels));
    };
    return {texel(inClip.min, -1), texel(inClip.max, 2)};
}

View ShadowMap::BeginDrawing(const Area& area) {
    const glm::ivec2 size = area.max - area.min;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glViewport(0, 0, kTexels, kTexels);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.min.x, area.min.y, size.x, size.y);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    const Vec2 offset = Vec2(area.min + area.max - kTexels) / 2.0F * TexelSize();
    return View::Orthographic(_sunView.position + _sunView.rotation * Vec3(offset, 0),
                              _sunView.rotation, static_cast<float>(size.y) / 2 * TexelSize(),
                              size);
}

float ShadowMap::TexelSize() const {
    return Span(_covered) / kTexels;
}

}  // namespace marrowfen
