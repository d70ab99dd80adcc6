// The game's one window and its GL context. It must outlive the runtime that draws into it.
#pragma once

#include <memory>
#include <string>

#include "engine/base/geometry.h"

struct SDL_Window;
union SDL_Event;

namespace marrowfen {

class GlContext;

class Window {
public:
    // Fails with one clear line when there is no display or no GL ES 3. It stays out of sight
    // until it is shown.
    Window(const std::string& title, Vec2 size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void Show();
    // Hands the current runtime all that has happened: pointers, size, pause and quit.
    void DeliverEvents();
    // Puts what was drawn on the screen.
    void Present();

private:
    // SDL's video, for as long as this lives.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void Deliver(const SDL_Event& event) const;
    void DeliverMouse(const SDL_Event& event) const;
    Vec2 PixelSize() const;
    Vec2 FromShare(Vec2 shareFromTopLeft) const;
    Vec2 FromPoints(int x, int y) const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<GlContext> _context;
};

}  // namespace marrowfen
