/*
 * Gives the falling blocks their behaviour in each frame. The shared update renews the bounds,
 * sets visibility and tests for a hit on the ship; each kind here runs it first and then looks for
 * bullets in those fresh bounds. Outcomes are left as marks: player_was_hit in the encounter, and
 * destroyed in the block, which falling_objects::update acts on.
 */
#include "play/block.h"

#include "play/palette.h"

namespace kalombra {

// Rows count upwards from the top edge: with lanes 100 wide, row 3 starts at y = -300. The bounds
// are built from position and block_length, so both must stay declared before them.
block::block(const placement& place, const run_state& run, random_source& chance)
    : position{run.lane_x[place.lane], -place.row * run.lane_width},
      block_length{run.lane_width},
      bounds{box::square_around(position, block_length)},
      speed{run.level_speed},
      transition_speed{chance.between(run.screen_height / 100, run.screen_width / 90)} {}

void block::update(encounter& scene) {
    const run_state& run = scene.run;
    const double below_screen = run.screen_height + run.lane_width;

    renew_bounds();
    if (position.y > -run.lane_width && !run.game_done) visible = true;
    // A block this low passes the test above as well, so this one must come second.
    if (position.y > below_screen) visible = false;

    // Once the run is done, this drop is added to whatever move() does, and the ship is no longer
    // tested.
    if (run.game_done) {
        position.y += transition_speed;
    } else if (run.screen_height / 2 < position.y && position.y < below_screen &&
               scene.ship.check_triangle_collision(bounds)) {
        scene.player_was_hit = true;
    }
}

// Although const, this removes the bullet it catches from the scene, so call it once per update.
bool block::catch_bullet(encounter& scene) const {
    return 0 < position.y && position.y < scene.run.screen_height + off_screen_reach &&
           catch_nearest_bullet(scene.bullets, position, bounds);
}

void solid_block::update(encounter& scene) {
    block::update(scene);
    catch_bullet(scene);
}

void solid_block::draw(canvas& target) const {
    target.fill_rectangle(bounds, colour_dark);
}

void one_hit_block::update(encounter& scene) {
    block::update(scene);
    if (catch_bullet(scene)) destroyed = true;
}

void one_hit_block::draw(canvas& target) const {
    target.fill_rectangle(bounds, colour_light);
}

void two_hit_block::update(encounter& scene) {
    block::update(scene);
    // A life is lost only when a bullet was caught, at most one per update.
    if (catch_bullet(scene) && --lifes == 0) destroyed = true;
}

void two_hit_block::draw(canvas& target) const {
    if (lifes == full_lifes) target.fill_rectangle(bounds, colour_two_hit_frame);
    // frame_width reaches from each edge across the middle, hence the crossed corners: a block
    // from 0 to 100 has a frame_width of 80 and a core from 20 to 80.
    const box core{bounds.x2 - frame_width, bounds.y2 - frame_width, bounds.x1 + frame_width,
                   bounds.y1 + frame_width};
    target.fill_rectangle(core, colour_two_hit_core);
}

} // namespace kalombra
