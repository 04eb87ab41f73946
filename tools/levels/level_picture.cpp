/*
 * Draws the whole level once, as an SVG group in its own coordinates, and then shows that group
 * once per strip, shifted so that another 40 rows fall into the picture. The route is drawn last
 * and so lies on top of the cells. What a shifted copy has beyond its strip lies above or below
 * the picture and is cut off.
 */
#include "tools/levels/level_picture.h"

#include "platform/geometry.h"
#include "play/palette.h"
#include "tools/levels/fall.h"

#include <iomanip>
#include <sstream>

namespace kalombra {
namespace {

// The picture's unit is one cell. The middle of the cell in a lane and a row is at (lane, -row).
constexpr int rows_per_strip = 40;
constexpr int label_width = 2;
constexpr int strip_width = label_width + num_lanes;
constexpr int pixels_per_cell = 20;
constexpr colour colour_route = rgb(0xFF7A59);

// The plus signs promote the channels to ints, since one held in a byte would be printed as a
// character.
std::string css(colour c) {
    std::ostringstream text;
    text << "rgb(" << +c.red << ',' << +c.green << ',' << +c.blue << ')';
    return text.str();
}

void draw_box(std::ostream& svg, const box& area, colour fill) {
    svg << "<rect x='" << area.x1 << "' y='" << area.y1 << "' width='" << area.width()
        << "' height='" << area.height() << "' fill='" << css(fill) << "'/>\n";
}

// The core of a two-hit is 0.6 wide and leaves a frame of 0.2 on each side. The diamond's path
// starts at its top corner and goes round clockwise in relative steps.
void draw_cell(std::ostream& svg, cell kind, point centre) {
    const box whole = box::square_around(centre, 1);
    switch (kind) {
    case cell::empty: break;
    case cell::solid: draw_box(svg, whole, colour_dark); break;
    case cell::one_hit: draw_box(svg, whole, colour_light); break;
    case cell::two_hit:
        draw_box(svg, whole, colour_two_hit_frame);
        draw_box(svg, box::square_around(centre, 0.6), colour_two_hit_core);
        break;
    case cell::diamond:
        svg << "<path d='M" << centre.x << ' ' << whole.y1 << " l.5 .5 -.5 .5 -.5 -.5z' fill='"
            << css(colour_gold) << "'/>\n";
        break;
    }
}

void draw_rows(std::ostream& svg, const level_grid& grid) {
    // In SVG, y grows downwards, so rows are negated to make the level climb.
    const double finish_y = -grid.finish_row();
    draw_box(svg, {-0.5, finish_y, num_lanes - 0.5, 0}, colour_field);
    draw_box(svg, {-0.5, finish_y - 1, num_lanes - 0.5, finish_y + 1}, colour_finish_line);
    for (int row = 1; row <= grid.finish_row(); ++row) {
        const double y = -row;
        svg << "<text x='-.7' y='" << y + 0.2 << "'>" << row << "</text>\n";
        for (int lane = 0; lane < num_lanes; ++lane) {
            draw_cell(svg, grid.at(lane, row), {static_cast<double>(lane), y});
        }
    }
}

// Turns each tap's frame into the height at which the player is then. Row 0 is at depth speed *
// frame and the player at 840, so frame 0 gives y = 7, and a depth of 960 gives -1, the middle of
// row 1.
void draw_route(std::ostream& svg, const route& taps, const fall& rows, int finish_row) {
    std::ostringstream line;
    int lane = start_lane;
    line << 'M' << lane << ' ' << fall::level_with_player / fall::row_height;
    for (const auto& [frame, what] : taps) {
        const double y =
            (fall::level_with_player - rows.depth(0, frame)) / double{fall::row_height};
        lane = lane_after(what, lane);
        // Up to the tap's height in the old lane, then across. A shot keeps the lane, so its
        // second step has no length.
        line << " V" << y << " H" << lane;
        if (what == gesture::shoot) {
            svg << "<circle cx='" << lane << "' cy='" << y << "' r='.2' fill='" << css(colour_route)
                << "'/>\n";
        }
    }
    svg << "<path d='" << line.str() << " V" << -finish_row << "' fill='none' stroke='"
        << css(colour_route) << "' stroke-width='.1'/>\n";
}

} // namespace

std::string level_picture(const level_grid& grid, int level, const route& taps) {
    // Rounds up, so that a strip that is only begun counts: 135 rows make (135 + 39) / 40 = 4
    // strips.
    const int strips = (grid.finish_row() + rows_per_strip - 1) / rows_per_strip;
    const int width = strips * strip_width;

    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << width * pixels_per_cell
        << "' height='" << rows_per_strip * pixels_per_cell << "' viewBox='0 0 " << width << ' '
        << rows_per_strip << "'>\n";
    draw_box(svg, {0, 0, static_cast<double>(width), rows_per_strip}, colour_side_margin);

    svg << "<defs><g id='level' font-family='sans-serif' font-size='.6' text-anchor='end' fill='"
        << css(colour_white) << "'>\n";
    draw_rows(svg, grid);
    if (!taps.empty()) draw_route(svg, taps, fall{level}, grid.finish_row());
    svg << "</g></defs>\n";

    for (int strip = 0; strip < strips; ++strip) {
        // Strip 0 is moved by 2.5 and 40.5, which puts lane 0 just right of the labels and the
        // middle of row 1 half a cell above the bottom. Strip 1 is moved down by 80.5, so row 41
        // takes that place.
        svg << "<use href='#level' x='" << strip * strip_width + label_width + 0.5 << "' y='"
            << (strip + 1) * rows_per_strip + 0.5 << "'/>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

} // namespace kalombra
