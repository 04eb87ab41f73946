/*
 * Draws a level's saved results in a column to the right of the level box, with every measure
 * derived from that box's width. The percentage stands at the top and the diamond cells start half
 * a width below it.
 */
#include "screens/level_stats.h"

#include "play/draw_diamond.h"
#include "play/palette.h"

#include <string>

namespace kalombra {

level_stats::level_stats(canvas& graphics, const box& level_box)
    : width{level_box.width()},
      padding{0.1 * width},
      x1{level_box.x2 + padding},
      y1{level_box.y1},
      lettering{graphics.load_font(0.4 * width)} {}

void level_stats::draw(canvas& target, const shown_level& level) const {
    const std::string percentage_text = std::to_string(level.percentage) + "%";
    lettering->draw(percentage_text, {x1 + padding, y1},
                    {level.text_col(), horizontal::left, vertical::top});

    const double cells_top = y1 + width / 2;
    // The strip is one cell high: its width split into diamonds_per_level equal cells makes each a
    // square.
    const box cells{x1, cells_top, x1 + width, cells_top + width / diamonds_per_level};
    draw_diamond_cells(target, cells, level.n_diamonds_to_draw, colour_dark);
}

} // namespace kalombra
