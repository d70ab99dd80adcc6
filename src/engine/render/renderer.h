// Draws the runtime's frames, reached as Shared<Renderer>(). It touches GL only from the first
// picture on.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/frame_stats.h"
#include "engine/render/picture.h"
#include "engine/render/quality.h"
#include "engine/render/view.h"

namespace marrowfen {

class GlContext;

// Draws after the world. Each call finds premultiplied blending on and culling off, adds what it
// draws to `stats`, and leaves the framebuffer bound and the scissor test off.
class Overlay {
public:
    // Tested against the world's depth, which it does not write. Not called without a camera.
    virtual void DrawInWorld(const View& /*view*/, FrameStats& /*stats*/) {}
    // With no depth test.
    virtual void DrawOnScreen(Vec2 /*pixels*/, FrameStats& /*stats*/) {}

protected:
    ~Overlay() = default;
};

class Renderer {
public:
    Renderer();
    ~Renderer();

    // The overlay must last as long as the runtime draws; shared state does.
    void AddOverlay(Overlay& overlay) { _overlays.push_back(&overlay); }

    // Both draw at the runtime's screen size. The caller swaps the window's buffers.
    FrameStats DrawToWindow();
    FrameStats DrawToPicture(Picture& picture, Quality quality = Quality::Fine);

    // Makes sure that a context is current; fails when there is no GL ES 3.
    void StartGl();

private:
    struct Passes;

    Passes& GetPasses();
    FrameStats Draw(unsigned framebuffer, Quality quality);
    void PrepareWorld(const View& view, Quality quality, FrameStats& stats);
    void DrawWorld(const View& view, Quality quality, FrameStats& stats);
    void DrawScreen(Vec2 pixels, FrameStats& stats);

    std::vector<Overlay*> _overlays;
    QualityGovernor _governor;
    std::unique_ptr<GlContext> _offscreenContext;
    std::unique_ptr<Passes> _passes;
};

}  // namespace marrowfen
