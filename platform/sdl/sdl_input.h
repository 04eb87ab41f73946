#pragma once

#include "platform/input_queue.h"

#include <SDL.h>

namespace kalombra {

/// SDL measures the mouse in the window's own units, which on a dense display are several pixels.
struct window_measures {
    extent units;
    extent pixels;
};

/// Passes an event on if it comes from a finger, the left mouse button or a back key.
void queue_event(const SDL_Event& event, const window_measures& window, input_queue& queue);

} // namespace kalombra
