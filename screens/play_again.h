#pragma once

#include "platform/canvas.h"

#include <memory>

namespace kalombra {

/// The prompt at the bottom of the result screen, which fades out and in once a second.
class play_again {
public:
    play_again(canvas& graphics, extent screen_size);

    void update();
    void draw(colour ink) const;

private:
    point position;
    int alpha_counter = 0; // degrees
    std::unique_ptr<font> lettering;
};

} // namespace kalombra
