#pragma once

#include "platform/canvas.h"

#include <memory>

namespace kalombra {

/// The game's name, which slides down into the bottom left corner.
class title_text {
public:
    title_text(canvas& graphics, extent screen_size);

    void update();
    void draw() const;

private:
    double y = 0; // the bottom of the last line
    double resting_y;
    double y_speed;
    std::unique_ptr<font> lettering;
};

} // namespace kalombra
