/*
 * Draws a frame from the shown camera into a window or a picture. Draw gathers what is in view,
 * updates the shadows, draws the world, copies a multisampled result to its destination and then
 * puts overlays and on-screen particles on top. With no camera it clears to the background and
 * draws the screen part alone. Passes holds what is kept between frames and is made on first use,
 * once a GL context is current; the private steps count on Draw having made it.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/drawables.h"
#include "engine/render/gl_context.h"
#include "engine/render/particle_system.h"
#include "engine/render/shadows.h"
#include "engine/render/snapshot.h"
#include "engine/render/stage.h"
#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

constexpr int kSamples = 4;

// Searches the driver's name, which GL gives only while a context is current.
bool IsSoftwareGl() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    constexpr std::array<std::string_view, 3> kSoftware = {"llvmpipe", "softpipe", "SwiftShader"};
    return std::ranges::any_of(kSoftware, [name](std::string_view software) {
        return name.find(software) != std::string_view::npos;
    });
}

Vec2 ScreenPixels() {
    return glm::max(Runtime::Current().ScreenSize(), Vec2(1));
}

gl::Target& ScreenSized(std::optional<gl::Target>& target, int samples) {
    const glm::ivec2 size(ScreenPixels());
    if (!target || !target->Is(size.x, size.y, samples)) {
        target.emplace(size.x, size.y, samples);
    }
    return *target;
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    // glClear leaves depth alone while its mask is off, as earlier drawing may have left it.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Software GL shades pixels on its other threads while this one goes on to the next triangles.
void StartPixels(Quality quality) {
    if (quality == Quality::Fast) {
        glFlush();
    }
}

void ReadyForOverlay() {
    SurfaceShader::SetLayer(Layer::Translucent);
    glDisable(GL_CULL_FACE);
}

void AddParticles(Movers& movers, bool onScreen) {
    Shared<Drawables<ParticleSystem>>().ForEachActive([&](const ParticleSystem& system) {
        if (system.IsOnScreen() == onScreen) {
            movers.Add(system);
        }
    });
}

}  // namespace

struct Renderer::Passes {
    Stage stage;
    Scenery scenery;
    Movers movers;
    Movers screenMovers;
    Shadows shadows{scenery};
    SurfaceShader fastShader{SurfaceShader::Shadows::Plain};
    SurfaceShader fineShader{SurfaceShader::Shadows::Soft};
    SurfaceShader screenShader{SurfaceShader::Shadows::None};
    std::optional<gl::Target> multisampled;
    // What is to receive the smoothed picture may keep its pixels in another format, which a copy
    // out of a multisampled target cannot change.
    std::optional<gl::Target> resolved;
    std::optional<gl::Target> picture;
    bool isRehearsed = false;
};

Renderer::Renderer() = default;
// Here rather than in the header, since unique_ptr needs the whole of Passes and GlContext to
// delete them. The passes, declared last, go before the context.
Renderer::~Renderer() = default;

void Renderer::StartGl() {
    // A context that is already current, such as a window's, is used as it is; otherwise an
    // offscreen one is made.
    if (!GlContext::AnyIsCurrent()) {
        _offscreenContext = std::make_unique<GlContext>();
    }
}

Renderer::Passes& Renderer::GetPasses() {
    if (!_passes) {
        StartGl();
        _passes = std::make_unique<Passes>();
    }
    return *_passes;
}

FrameStats Renderer::DrawToWindow() {
    StartGl();
    const auto start = std::chrono::steady_clock::now();
    const FrameStats stats = Draw(0, _governor.Current());
    // glFinish waits until software GL has drawn its pixels, so that the time counts them. A slow
    // frame adds one to the governor's arrears and a quicker one takes one off; at 8 it turns to
    // Fast, after which nothing is timed.
    if (_governor.Current() == Quality::Fine && IsSoftwareGl()) {
        glFinish();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        _governor.Record(taken.count());
    }
    return stats;
}

FrameStats Renderer::DrawToPicture(Picture& picture, Quality quality) {
    const gl::Target& target = ScreenSized(GetPasses().picture, 0);
    const FrameStats stats = Draw(target.Id(), quality);
    picture = target.Read();
    return stats;
}

FrameStats Renderer::Draw(unsigned framebuffer, Quality quality) {
    Passes& passes = GetPasses();
    FrameStats stats;
    const Camera* camera = Camera::Shown();
    const View view = camera ? camera->GetView() : View();
    // Comes before the framebuffer and viewport are set, so whatever the preparation binds is
    // replaced.
    if (camera) {
        PrepareWorld(view, quality, stats);
    }
    const bool isSmoothed = camera && quality == Quality::Fine;
    const glm::ivec2 size(ScreenPixels());
    glBindFramebuffer(GL_FRAMEBUFFER,
                      isSmoothed ? ScreenSized(passes.multisampled, kSamples).Id() : framebuffer);
    glViewport(0, 0, size.x, size.y);
    Clear(Sun::Current().background);
    if (camera) {
        DrawWorld(view, quality, stats);
    }
    if (isSmoothed) {
        // Done before DrawScreen, as a later copy would cover the interface.
        const gl::Target& resolved = ScreenSized(passes.resolved, 0);
        passes.multisampled->CopyTo(resolved.Id());
        resolved.CopyTo(framebuffer);
    }
    // Better behind the loading screen than at the first icon or the first flying coin.
    if (!std::exchange(passes.isRehearsed, true)) {
        passes.screenShader.Rehearse();
        Snapshot::Rehearse();
    }
    DrawScreen(ScreenPixels(), stats);
    return stats;
}

void Renderer::PrepareWorld(const View& view, Quality quality, FrameStats& stats) {
    Passes& passes = *_passes;
    passes.movers.Begin(view, false);
    passes.stage.Gather(view, passes.scenery, passes.movers);
    AddParticles(passes.movers, false);
    // Comes after Gather has filled the scenery that the shadows were built with.
    passes.shadows.Update(view, quality, stats);
}

void Renderer::DrawWorld(const View& view, Quality quality, FrameStats& stats) {
    Passes& passes = *_passes;
    SurfaceShader& shader = quality == Quality::Fine ? passes.fineShader : passes.fastShader;
    shader.Begin(view, Sun::Current(), &passes.shadows.Map());
    // Opaque things go first, so that the translucent ones blend over what is already there and
    // are hidden where it is nearer.
    SurfaceShader::SetLayer(Layer::Opaque);
    passes.scenery.Draw(Layer::Opaque, view, shader, stats);
    StartPixels(quality);
    passes.movers.Draw(Layer::Opaque, shader, stats);
    SurfaceShader::SetLayer(Layer::Translucent);
    passes.scenery.Draw(Layer::Translucent, view, shader, stats);
    passes.movers.Draw(Layer::Translucent, shader, stats);
    StartPixels(quality);

    for (Overlay* overlay : _overlays) {
        // Set again for each overlay, since the one before may have changed it.
        ReadyForOverlay();
        glEnable(GL_DEPTH_TEST);
        Guarded("drawing in the world", [&] { overlay->DrawInWorld(view, stats); });
    }
}

void Renderer::DrawScreen(Vec2 pixels, FrameStats& stats) {
    for (Overlay* overlay : _overlays) {
        ReadyForOverlay();
        glDisable(GL_DEPTH_TEST);
        Guarded("drawing on the screen", [&] { overlay->DrawOnScreen(pixels, stats); });
    }

    Passes& passes = *_passes;
    // One unit is one pixel: on a screen of 1280 by 720 the centre is (640, 360) and the half
    // height 360, so (0, 0) falls on the bottom left.
    const View view = View::Orthographic(Vec3(pixels / 2.0F, 0), kNoRotation, pixels.y / 2, pixels);
    passes.screenMovers.Begin(view, true);
    AddParticles(passes.screenMovers, true);
    if (passes.screenMovers.IsEmpty()) {
        return;
    }
    // Discards the depth left by the world, so that these particles are tested against one another
    // and not against what lies beneath.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    passes.screenShader.Begin(view, Daylight::OverShoulder(view.rotation), nullptr);
    passes.screenMovers.DrawBothLayers(passes.screenShader, stats);
}

}  // namespace marrowfen
