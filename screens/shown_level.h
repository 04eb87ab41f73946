#pragma once

#include "play/game_context.h"

namespace kalombra {

/// The level that the level select shows, with what the save file says of it.
struct shown_level {
    /// Reads the level of the context's `counter`.
    explicit shown_level(const game_context& context);

    /// Gold once the level has all its diamonds.
    colour text_col() const;

    int number;
    bool locked;
    int percentage;
    int n_diamonds_to_draw;
};

} // namespace kalombra
