// A GL ES 3 context, current for as long as it lives. A window's context must be made before the
// first picture is drawn; without one, the Renderer makes an offscreen context for itself.
#pragma once

struct SDL_Window;

namespace marrowfen {

class GlContext {
public:
    // Call between starting SDL's video and creating the SDL_WINDOW_OPENGL window.
    static void RequestAttributes();
    static bool AnyIsCurrent();

    // Both fail with one clear line when there is no GL ES 3.
    explicit GlContext(SDL_Window* window);
    // Offscreen: needs no display.
    GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

private:
    void Create(SDL_Window* window);
    void Release();

    void* _context = nullptr;
    SDL_Window* _hiddenWindow = nullptr;
    bool _startedVideo = false;
};

}  // namespace marrowfen
