#pragma once

#include "platform/frame_input.h"
#include "platform/geometry.h"

namespace kalombra {

/// How a screen lies in a window of another size: centred, and as large as fits in its own shape.
class viewport {
public:
    viewport() = default;
    viewport(extent screen, extent window);

    point to_window(point on_screen) const;
    box to_window(const box& on_screen) const;
    frame_input to_screen(frame_input in_window) const;

private:
    double scale = 1;
    point origin;
};

} // namespace kalombra
