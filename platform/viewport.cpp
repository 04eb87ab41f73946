/*
 * Converts positions between a screen's own coordinates and the window it is shown in. The
 * constructor works out one scale and one origin; to_window applies them and to_screen undoes them
 * in reverse order.
 */
#include "platform/viewport.h"

#include <algorithm>

namespace kalombra {

// The smaller ratio is used so that both sides fit: a 100 by 200 screen in a 400 by 400 window
// gets scale 2 and origin (100, 0).
viewport::viewport(extent screen, extent window)
    : scale{std::min(window.width / screen.width, window.height / screen.height)},
      origin{(window.width - screen.width * scale) / 2,
             (window.height - screen.height * scale) / 2} {}

point viewport::to_window(point on_screen) const {
    return {origin.x + on_screen.x * scale, origin.y + on_screen.y * scale};
}

box viewport::to_window(const box& on_screen) const {
    const point top_left = to_window(point{on_screen.x1, on_screen.y1});
    const point bottom_right = to_window(point{on_screen.x2, on_screen.y2});
    return {top_left.x, top_left.y, bottom_right.x, bottom_right.y};
}

frame_input viewport::to_screen(frame_input in_window) const {
    const auto map_back = [this](std::optional<point>& at) {
        if (at) at = point{(at->x - origin.x) / scale, (at->y - origin.y) / scale};
    };
    // Points in the margins land outside the screen and are not clamped; absent ones stay absent.
    map_back(in_window.pressed);
    map_back(in_window.held);
    map_back(in_window.released);
    return in_window;
}

} // namespace kalombra
