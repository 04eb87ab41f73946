#pragma once

#include "platform/geometry.h"
#include "play/level_layout.h"

#include <array>

namespace kalombra {

inline constexpr int full_percentage = 100;

/// What all the objects of a run share. Lengths are in pixels.
struct run_state {
    double screen_width = 0;
    double screen_height = 0;
    double lane_width = 0;
    std::array<double, num_lanes> lane_x{}; // the lanes' centres
    double level_speed = 0;                 // per frame

    bool game_done = false;
    int diamonds_collected = 0;
    int completion_percentage = 0;

    /// The square in the middle of the screen that the lanes tile.
    box play_field() const;
};

/// The state in which a run of this level starts on a screen of this size.
run_state generate_globals(extent screen_size, int level);

} // namespace kalombra
