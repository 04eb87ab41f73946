/*
 * Draws a prompt whose opacity follows a cosine, moved on by one step with each update.
 */
#include "screens/play_again.h"

#include <cmath>

namespace kalombra {

play_again::play_again(canvas& graphics, extent screen_size)
    : position{screen_size.width / 2, screen_size.height},
      lettering{graphics.load_font(0.1 * screen_size.height)} {}

void play_again::update() {
    constexpr int degrees_per_frame = 6;
    alpha_counter = (alpha_counter + degrees_per_frame) % 360;
}

void play_again::draw(colour ink) const {
    // Maps the cosine from -1..1 to 0..1: full at 0 degrees, half at 90, gone at 180. A cycle
    // takes 360 / 6 = 60 updates.
    const double opacity = std::cos(radians(alpha_counter)) * 0.5 + 0.5;
    lettering->draw("TAP TO RETURN", position,
                    {ink, horizontal::centre, vertical::bottom, opacity});
}

} // namespace kalombra
