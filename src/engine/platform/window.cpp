/*
 * Opens an SDL window with a GL context and turns SDL's events into calls on the shared Input and
 * the current Runtime. DeliverEvents drains the queue, then reports the size in pixels. Fingers
 * and the left mouse button take the same path as presses, moves and releases, told apart by their
 * identifier. Positions come from SDL with y running down and leave in pixels from the bottom
 * left.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/gl_context.h"

namespace marrowfen {
namespace {

// Touches have the identifiers from 0 up.
constexpr int kMouseFinger = -1;
constexpr int kLeastSide = 270;
// How much of a low desktop's height the window may take, leaving room for its frame.
constexpr float kDesktopShare = 0.92F;

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Left to choose, SDL would fall back on a driver that shows nothing.
void ChooseVideoDriver() {
    // SDL reads this variable itself, so a driver named there is left to stand.
    if (IsSet("SDL_VIDEODRIVER")) {
        return;
    }
    if (IsSet("WAYLAND_DISPLAY")) {
        // SDL tries the names in order, so X11 serves where Wayland cannot be started.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland,x11");
    } else if (IsSet("DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    } else {
        Fail("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
}

// Scales both sides alike, so the shape is kept. A size of 1000 by 2000 on a desktop 1000 high is
// multiplied by 0.92 * 1000 / 2000 = 0.46, giving 460 by 920. When the desktop's bounds are
// unknown, the size stays as asked.
Vec2 FittedToDesktop(Vec2 size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || size.y <= static_cast<float>(desktop.h)) {
        return size;
    }
    return size * (kDesktopShare * static_cast<float>(desktop.h) / size.y);
}

// Losing the focus drops the held fingers, since their release may never arrive here, but the game
// runs on; only minimising pauses it.
void DeliverWindowChange(const SDL_WindowEvent& change) {
    switch (change.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            Shared<Input>().CancelFingers();
            Runtime::Current().SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: Runtime::Current().SetPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Shared<Input>().CancelFingers(); break;
        default: break;
    }
}

}  // namespace

Window::Video::Video() {
    // The driver and the hints must be settled before SDL_InitSubSystem, which reads them as it
    // starts the video.
    ChooseVideoDriver();
    // Otherwise SDL would put its own handlers on SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise SDL would also report a touch as a mouse event, and Input would get it twice, the
    // second time as kMouseFinger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("there is no display: {}", SDL_GetError());
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, Vec2 size) : _window(nullptr, SDL_DestroyWindow) {
    // SDL applies GL attributes when it creates the window, so they must be asked for first.
    GlContext::RequestAttributes();
    const glm::ivec2 points(FittedToDesktop(size));
    _window.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!_window) {
        Fail("no window with OpenGL ES 3 can be opened: {}", SDL_GetError());
    }
    SDL_SetWindowMinimumSize(_window.get(), kLeastSide, kLeastSide);
    _context = std::make_unique<GlContext>(_window.get());
    // The swap interval belongs to the current context, so it is set after the context is made.
    // With 1, a swap waits for the display's refresh.
    SDL_GL_SetSwapInterval(1);
    // Nothing is ever typed, so no input method should open.
    SDL_StopTextInput();
}

// Defined here because the header only declares GlContext, and unique_ptr needs the whole type to
// delete it. Members go in reverse order: context, window, then SDL's video.
Window::~Window() = default;

void Window::Show() {
    SDL_ShowWindow(_window.get());
}

void Window::DeliverEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Deliver(event);
    }
    // Asked for after the events on every call, so a resize needs no case of its own.
    Runtime::Current().SetScreenSize(PixelSize());
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::Deliver(const SDL_Event& event) const {
    auto& input = Shared<Input>();
    // The event is a union, so its finger fields are read only when a finger's case calls these.
    const auto finger = [&event] { return static_cast<int>(event.tfinger.fingerId); };
    const auto touch = [&event, this] { return FromShare({event.tfinger.x, event.tfinger.y}); };
    switch (event.type) {
        case SDL_QUIT: Runtime::Current().RequestQuit(); break;
        case SDL_WINDOWEVENT: DeliverWindowChange(event.window); break;
        case SDL_FINGERDOWN: input.Press(finger(), touch()); break;
        case SDL_FINGERMOTION: input.Move(finger(), touch()); break;
        case SDL_FINGERUP: input.Release(finger(), touch()); break;
        default: DeliverMouse(event);
    }
}

void Window::DeliverMouse(const SDL_Event& event) const {
    auto& input = Shared<Input>();
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        input.Press(kMouseFinger, FromPoints(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        input.Release(kMouseFinger, FromPoints(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEMOTION) {
        input.Move(kMouseFinger, FromPoints(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        input.Wheel(FromPoints(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    }
}

// At least 1 by 1, since the size is later divided by, as in Camera::HalfExtent.
Vec2 Window::PixelSize() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    return glm::max(pixels, 1);
}

Vec2 Window::FromShare(Vec2 shareFromTopLeft) const {
    // Turns y upside down: a share of (0.25, 0.25) in 800 by 600 pixels becomes (200, 450).
    return Vec2(shareFromTopLeft.x, 1 - shareFromTopLeft.y) * PixelSize();
}

// On a dense display a point is several pixels.
Vec2 Window::FromPoints(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    // Going through a share removes the density: x = 400 of 800 points is 0.5, which is 800 of
    // 1600 pixels.
    return FromShare(Vec2(x, y) / Vec2(glm::max(points, 1)));
}

}  // namespace marrowfen
