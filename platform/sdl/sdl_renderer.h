#pragma once

#include "platform/sdl/sdl_handle.h"

namespace kalombra {

/// The GPU if there is one, and otherwise SDL's own renderer. Neither waits for vertical sync: the
/// frame clock sets the pace.
renderer_handle open_renderer(SDL_Window& window);

} // namespace kalombra
