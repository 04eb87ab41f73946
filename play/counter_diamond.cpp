/*
 * Takes its size from the left margin once, at construction, but reads the count afresh at each
 * drawing.
 */
#include "play/counter_diamond.h"

#include "play/draw_diamond.h"
#include "play/palette.h"

namespace kalombra {

// A margin 90 wide gives a height of 30, the width of one cell.
counter_diamond::counter_diamond(const run_state& run)
    : width{run.play_field().x1}, height{width / diamonds_per_level} {}

void counter_diamond::draw(canvas& target, const run_state& run) const {
    draw_diamond_cells(target, {0, 0, width, height}, run.diamonds_collected, colour_black);
}

} // namespace kalombra
