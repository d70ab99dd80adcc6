/*
 * Makes a GL ES 3 context, either on a window given by the caller or on a hidden window of one
 * pixel. Both ways end in Create, which cleans up and fails when no context results. Release
 * undoes just what was set up, newest first.
 */
#include "engine/render/gl_context.h"

#include <SDL.h>

#include <string>

#include "engine/base/failure.h"

namespace marrowfen {

void GlContext::RequestAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

bool GlContext::AnyIsCurrent() {
    return SDL_GetCurrentVideoDriver() != nullptr && SDL_GL_GetCurrentContext() != nullptr;
}

GlContext::GlContext(SDL_Window* window) {
    Create(window);
}

GlContext::GlContext() {
    // SDL_VideoInit names the driver without touching the hints that a later window would read.
    if (SDL_GetCurrentVideoDriver() == nullptr) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Only a successful start sets the flag, so Release leaves alone any video that was
        // already running.
        _startedVideo = SDL_VideoInit("offscreen") == 0;
    }
    RequestAttributes();
    _hiddenWindow = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    Create(_hiddenWindow);
}

GlContext::~GlContext() {
    Release();
}

void GlContext::Create(SDL_Window* window) {
    _context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!_context) {
        // Copied first, as the SDL calls in Release may replace the message. Release is called
        // here because a constructor that throws never reaches its destructor.
        const std::string reason = SDL_GetError();
        Release();
        Fail("OpenGL ES 3 is not available: {}", reason);
    }
}

void GlContext::Release() {
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_hiddenWindow) {
        SDL_DestroyWindow(_hiddenWindow);
    }
    if (_startedVideo) {
        SDL_VideoQuit();
    }
}

}  // namespace marrowfen
