#pragma once

#include "screens/game.h"
#include "tools/levels/level_grid.h"
#include "tools/levels/route.h"

#include <span>

namespace kalombra {

/// The tap on a screen of this size that makes the gesture.
frame_input input_for(gesture what, extent screen_size);

/// Plays a run that is about to start until it leads to another screen.
void play_route(game& running, extent screen_size, const route& taps);

/// Whether the taps end in "GOLD!" in the real game: as they are, all a frame early, all a frame
/// late, and early and late by turns.
bool real_game_gives_gold(const level_layout& layout, int level, extent screen_size,
                          const route& taps);

} // namespace kalombra
