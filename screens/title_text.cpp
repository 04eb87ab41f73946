/*
 * Slides the title down from above the top edge, one step with each update.
 */
#include "screens/title_text.h"

#include "play/palette.h"

namespace kalombra {

title_text::title_text(canvas& graphics, extent screen_size)
    : resting_y{screen_size.height},
      y_speed{screen_size.height / 64},
      lettering{graphics.load_font(0.1 * screen_size.height)} {}

void title_text::update() {
    // At 1/64 of the height a step, the text comes to rest after 64 updates.
    if (y < resting_y) y += y_speed;
}

void title_text::draw() const {
    lettering->draw("KALOMBRA #VEX #DUNIPPO", {0, y},
                    {colour_light, horizontal::left, vertical::bottom});
}

} // namespace kalombra
