#pragma once

#include "tools/levels/level_grid.h"
#include "tools/levels/route.h"

#include <optional>

namespace kalombra {

/// How a run is to be played. Shots go only at blocks that are on the screen.
struct play_style {
    int pace = 1;  // frames from one tap to the next, at the least
    int slack = 0; // frames by which each tap may come early or late
    bool shoots = false;
    bool takes_diamonds = false;
};

/// Never shooting, with a lane change in every frame if need be.
inline constexpr play_style unarmed{};

/// For all three diamonds, as human hands can play: every tap may be a frame off.
constexpr play_style gold_at(int pace) {
    return {.pace = pace, .slack = 1, .shoots = true, .takes_diamonds = true};
}

/// No level asks for faster tapping than this.
inline constexpr int fair_pace = 10;

struct solution {
    std::optional<route> taps; // none if no run reaches the finish
    int last_row = 0;          // then, the row in which the longest run ends
};

/// Searches a model of the run, in which a shot counts as soon as it is fired. `level` gives the
/// speed. What it finds is proven only by a replay in the real game.
solution solve(const level_grid& grid, int level, const play_style& style);

struct gold_run {
    int pace = 0;
    route taps;
};

/// The gold run with the most time between its taps, up to a second.
std::optional<gold_run> slowest_gold_run(const level_grid& grid, int level);

} // namespace kalombra
