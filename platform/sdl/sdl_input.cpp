/*
 * Sorts SDL events by type and turns the useful ones into calls on the input queue. queue_event
 * hands each event to the helper for its kind, which drops echoes and unwanted buttons or keys,
 * converts the position to window pixels and queues the result. Nothing is remembered between
 * events, so the caller passes the window's current measures with each one.
 */
#include "platform/sdl/sdl_input.h"

namespace kalombra {
namespace {

// SDL reports every touch a second time as the mouse, and may report the mouse as a touch. These
// echoes carry SDL_TOUCH_MOUSEID and SDL_MOUSE_TOUCHID, and would make each tap count twice.

constexpr pointer_id mouse{.device = SDL_MOUSE_TOUCHID}; // a device that no real finger has

// Scales each axis by its own pixels per unit: in a window 800 units and 1600 pixels wide, x = 100
// becomes 200. The units must not be zero, which sdl_machine::measures ensures by raising them to
// at least 1.
point in_pixels(int x, int y, const window_measures& window) {
    return {x * window.pixels.width / window.units.width,
            y * window.pixels.height / window.units.height};
}

void queue_button(const SDL_MouseButtonEvent& event, const window_measures& window,
                  input_queue& queue) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const point at = in_pixels(event.x, event.y, window);
    if (event.type == SDL_MOUSEBUTTONDOWN) queue.pointer_down(mouse, at);
    if (event.type == SDL_MOUSEBUTTONUP) queue.pointer_up(mouse, at);
}

void queue_motion(const SDL_MouseMotionEvent& event, const window_measures& window,
                  input_queue& queue) {
    // Motion is queued whether or not a button is down.
    if (event.which == SDL_TOUCH_MOUSEID) return;
    queue.pointer_moved(mouse, in_pixels(event.x, event.y, window));
}

void queue_finger(const SDL_TouchFingerEvent& event, const window_measures& window,
                  input_queue& queue) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    // Finger ids are told apart only within one touch device, so the device is part of the
    // identity.
    const pointer_id finger{event.touchId, event.fingerId};
    // SDL gives touch positions as fractions of the window, not in its units: 0.5 across 1600
    // pixels is 800.
    const point at{event.x * window.pixels.width, event.y * window.pixels.height};
    if (event.type == SDL_FINGERDOWN) queue.pointer_down(finger, at);
    if (event.type == SDL_FINGERMOTION) queue.pointer_moved(finger, at);
    if (event.type == SDL_FINGERUP) queue.pointer_up(finger, at);
}

void queue_key(const SDL_KeyboardEvent& event, input_queue& queue) {
    const bool is_back = event.keysym.sym == SDLK_BACKSPACE || event.keysym.sym == SDLK_AC_BACK;
    // A key held down sends further key-down events with a repeat count. Only the first may pass,
    // or one long press would go back several times.
    if (!is_back || event.repeat != 0) return;
    if (event.type == SDL_KEYDOWN) queue.back_key_down();
    if (event.type == SDL_KEYUP) queue.back_key_up();
}

} // namespace

void queue_event(const SDL_Event& event, const window_measures& window, input_queue& queue) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: queue_button(event.button, window, queue); break;
    case SDL_MOUSEMOTION: queue_motion(event.motion, window, queue); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: queue_finger(event.tfinger, window, queue); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: queue_key(event.key, queue); break;
    default: break;
    }
}

} // namespace kalombra
