/*
 * Once game_done is set, widens the field by a 512th of the screen's width per side each frame,
 * its height unchanged.
 */
#include "play/white_back_ground.h"

#include "play/palette.h"

namespace kalombra {

void white_back_ground::update(const run_state& run) {
    if (!run.game_done) return;
    const double widening_per_side = run.screen_width / 512;
    area.x1 -= widening_per_side;
    area.x2 += widening_per_side;
}

void white_back_ground::draw(canvas& target) const {
    target.fill_rectangle(area, colour_field);
}

} // namespace kalombra
