/*
 * Measures progress through a level by the finish line's own fall, and draws the line and the
 * figure. update stores the percentage in the run and draw_readout reads it from there, so the
 * figure shown is that of the latest update.
 */
#include "play/finish_line.h"

#include "play/palette.h"

#include <algorithm>
#include <string>

namespace kalombra {
namespace {

// In pixels, on every screen.
constexpr double readout_font_size = 64;
constexpr double band_drawn_from_y = -100;

} // namespace

finish_line::finish_line(int finish_row, const run_state& run, canvas& graphics)
    : start_y{-finish_row * run.lane_width},
      y{start_y},
      speed{run.level_speed},
      readout_font{graphics.load_font(readout_font_size)} {}

void finish_line::update(run_state& run) const {
    // From a start at -2000 to a screen bottom at 800, y = -600 is 1400 of 2800, half of
    // full_percentage. The cast drops fractions, so the full figure appears only once the line
    // reaches the bottom; the minimum holds it there as the line falls further.
    const double percentage = full_percentage * (y - start_y) / (run.screen_height - start_y);
    run.completion_percentage = std::min(static_cast<int>(percentage), full_percentage);
}

void finish_line::draw_band(canvas& target, const run_state& run) const {
    if (y <= band_drawn_from_y) return;
    const box field = run.play_field();
    target.fill_rectangle({field.x1, y - run.lane_width, field.x2, y + run.lane_width},
                          colour_finish_line);
}

void finish_line::draw_readout(const run_state& run) const {
    readout_font->draw(std::to_string(run.completion_percentage) + "%", {run.screen_width, 0},
                       {colour_white, horizontal::right, vertical::top});
}

} // namespace kalombra
