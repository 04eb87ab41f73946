/*
 * Replaces the update of block without calling it, so the ship hit, the bullet search and the
 * visibility changes there do not apply. A pick-up raises the run's count and marks the diamond
 * destroyed, which has it erased within the same falling_objects::update.
 */
#include "play/diamond.h"

#include "play/draw_diamond.h"
#include "play/palette.h"

namespace kalombra {

diamond::diamond(const placement& place, const run_state& run, random_source& chance)
    : block{place, run, chance}, marker_shown_from_y{-run.screen_height} {
    // Objects that are not visible are not drawn at all, and the marker is needed while the
    // diamond is still above the screen.
    visible = true;
}

void diamond::update(encounter& scene) {
    renew_bounds();
    const bool in_reach =
        -off_screen_reach < position.y && position.y < scene.run.screen_height + off_screen_reach;
    if (in_reach && scene.ship.check_triangle_collision_diamond(bounds)) {
        destroyed = true;
        ++scene.run.diamonds_collected;
    }
}

void diamond::draw(canvas& target) const {
    if (position.y > -block_length) draw_diamond(target, bounds, colour_gold);

    // With a screen 800 high and lanes 100 wide, the marker shows while y is between -800 and
    // -100: a triangle with its tip on the top edge, 50 wide and 50 tall.
    if (marker_shown_from_y < position.y && position.y < -block_length) {
        const double half_width = block_length / 4;
        const double base_y = block_length / 2;
        target.fill_triangle(triangle::through({position.x, 0}, {position.x + half_width, base_y},
                                               {position.x - half_width, base_y}),
                             colour_gold);
    }
}

} // namespace kalombra
