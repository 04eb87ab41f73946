/*
 * Recycles one falling square: when its centre drops below the screen it gets a new random place
 * and size.
 */
#include "screens/completed_block.h"

namespace kalombra {

completed_block::completed_block(extent size_of_screen, random_source& source, colour fill)
    : screen_size{size_of_screen},
      chance{source},
      color{fill},
      speed{screen_size.height / 72},
      block_length{random_length()},
      position{random_place_above_screen()},
      bounds{box::square_around(position, block_length)} {}

void completed_block::update() {
    // Taken before the reset below, so in that frame the square is still drawn where it left, and
    // the new place shows from the next update.
    bounds = box::square_around(position, block_length);
    if (position.y > screen_size.height) {
        position = random_place_above_screen();
        block_length = random_length();
    }
}

int completed_block::random_length() const {
    constexpr int longest_side = 100; // pixels, on every screen
    return chance.between(0, longest_side);
}

// Reads block_length, which the constructor must therefore set first. A square of side 40 starts
// with its centre at least 40 pixels above the top edge, out of sight.
point completed_block::random_place_above_screen() const {
    const double y = -chance.between(block_length, screen_size.height);
    const double x = chance.between(0, screen_size.width);
    return {x, y};
}

} // namespace kalombra
