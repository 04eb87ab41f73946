#pragma once

#include "platform/sdl/sdl_handle.h"

namespace kalombra {

/// While it lives, an error from the X server does not end the program. Broken OpenGL causes such
/// errors, and SDL must get past them to find that it has to draw without. Make it before SDL
/// starts its video. Where there is no X11, it does nothing.
class forgiven_x11_errors {
public:
    forgiven_x11_errors();
    forgiven_x11_errors(const forgiven_x11_errors&) = delete;
    forgiven_x11_errors& operator=(const forgiven_x11_errors&) = delete;
    ~forgiven_x11_errors();

private:
    using error_handler = int (*)(void* display, void* error);

    /// Returns the handler that was there before.
    error_handler install(error_handler handler) const;

    // Looked for as the game starts, and not linked, so that the game does not depend on it.
    sdl_handle<void, SDL_UnloadObject> xlib{SDL_LoadObject("libX11.so.6")};
    error_handler original;
};

} // namespace kalombra
