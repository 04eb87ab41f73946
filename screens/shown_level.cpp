/*
 * Takes a snapshot of one level's saved state. Later changes to the counter or the file do not
 * reach it, so the level select builds a new one.
 */
#include "screens/shown_level.h"

#include "play/level_progress.h"
#include "play/palette.h"

namespace kalombra {

shown_level::shown_level(const game_context& context)
    : number{context.counter},
      locked{is_level_locked(context.save_file(), number)},
      percentage{file_get_percentage(context.save_file(), number)},
      n_diamonds_to_draw{file_get_diamond(context.save_file(), number)} {}

colour shown_level::text_col() const {
    return n_diamonds_to_draw >= diamonds_per_level ? colour_gold : colour_light;
}

} // namespace kalombra
