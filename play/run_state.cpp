/*
 * Derives a run's starting measures from the screen size and the level.
 */
#include "play/run_state.h"

#include "play/level_speed.h"

namespace kalombra {

box run_state::play_field() const {
    return box::square_around({screen_width / 2, screen_height / 2}, screen_height);
}

run_state generate_globals(extent screen_size, int level) {
    run_state run{
        .screen_width = screen_size.width,
        .screen_height = screen_size.height,
        .lane_width = screen_size.height / num_lanes,
        .level_speed = get_speed(level, screen_size.height),
    };
    for (int lane = 0; lane < num_lanes; ++lane) {
        // On a 1920 by 1080 screen the field starts at x = 420 and lanes are 120 wide, so lane 0
        // is centred at 480 and lane 8 at 1440.
        run.lane_x[lane] = run.play_field().x1 + (lane + 0.5) * run.lane_width;
    }
    return run;
}

} // namespace kalombra
