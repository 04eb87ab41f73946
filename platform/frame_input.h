#pragma once

#include "platform/geometry.h"

#include <optional>

namespace kalombra {

/// What the player did in one frame. A quick tap is pressed, held and released all at once, and a
/// screen handles the three in that order. A press or a release always comes with its hold.
struct frame_input {
    std::optional<point> pressed{};
    std::optional<point> held{};
    std::optional<point> released{};
    bool back_pressed = false;
    bool back_held = false;

    static frame_input tap(point at) { return {.pressed = at, .held = at, .released = at}; }

    bool operator==(const frame_input&) const = default;
};

} // namespace kalombra
