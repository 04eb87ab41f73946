#pragma once

#include "tools/levels/level_grid.h"

#include <vector>

namespace kalombra {

// What playing a level is like, beyond whether it can be won.

/// The rows in which a shot is forced. The first is where the last run that never shoots ends; each
/// further one is where it would end if all that can be shot up to the one before were gone.
std::vector<int> forced_shot_rows(level_grid grid, int level);

/// Places that a player can steer into and from which not even the fastest taps and any number of
/// shots lead on, although what ends the run is not on the screen yet.
std::vector<place> blind_alleys(const level_grid& grid, int level);

struct rest {
    int lane = 0;
    int first_row = 0;
    int rows = 0;
};

/// The longest stretch, from the level's first row on, in which one lane holds no block.
rest longest_rest(const level_grid& grid);

} // namespace kalombra
