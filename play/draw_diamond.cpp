/*
 * Builds each diamond from two filled triangles, and a row of them by cutting a box into equal
 * cells.
 */
#include "play/draw_diamond.h"

#include "play/level_layout.h"
#include "play/palette.h"

namespace kalombra {

void draw_diamond(canvas& target, const box& area, colour fill) {
    const point centre = area.centre();
    // In a box from 0 to 100, the tips lie at 25 and 75.
    const box tips = box::around(centre, {area.width() / 2, area.height() / 2});
    const point left{tips.x1, centre.y};
    const point right{tips.x2, centre.y};
    target.fill_triangle(triangle::through(left, right, {centre.x, tips.y2}), fill);
    target.fill_triangle(triangle::through(left, right, {centre.x, tips.y1}), fill);
}

void draw_diamond_cells(canvas& target, const box& area, int taken, colour not_taken) {
    // A box 90 wide has cells at 0, 30 and 60. With two taken, the first two are gold; a count of
    // zero leaves them all in the other colour.
    const double cell_width = area.width() / diamonds_per_level;
    for (int i = 0; i < diamonds_per_level; ++i) {
        const box cell{area.x1 + i * cell_width, area.y1, area.x1 + (i + 1) * cell_width, area.y2};
        draw_diamond(target, cell, i < taken ? colour_gold : not_taken);
    }
}

} // namespace kalombra
