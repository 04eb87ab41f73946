/*
 * Turns a tap or a hold on a triangle into steps of the shared level counter. A press starts the
 * repeat timer, each expiry during the hold steps and restarts it, and the release adds one step
 * of its own.
 */
#include "screens/arrow.h"

#include "play/palette.h"

namespace kalombra {
namespace {

constexpr int frames_to_first_repeat = 15;
constexpr int frames_between_repeats = 3;

triangle arrow_beside(const box& level_box, arrow::pointing way, extent screen_size) {
    const double gap = 0.03 * screen_size.height;
    const double height = 0.3 * level_box.height();
    const double width = 0.7 * level_box.width();

    const bool up = way == arrow::pointing::up;
    const double x = level_box.centre().x;
    // y grows downwards, so the upper arrow's base lies above the box's y1 and its apex at a
    // smaller y still.
    const double base_y = up ? level_box.y1 - gap : level_box.y2 + gap;
    const double apex_y = up ? base_y - height : base_y + height;
    return triangle::through({x, apex_y}, {x - width / 2, base_y}, {x + width / 2, base_y});
}

} // namespace

arrow::arrow(game_context& shared, pointing way, const box& level_box, extent screen_size)
    : context{shared}, direction{way}, vertices{arrow_beside(level_box, way, screen_size)} {}

void arrow::tick_repeat_timer() {
    // The release does not stop the timer, so pressed is tested as well: a countdown left over
    // from a short tap runs out without a step.
    if (repeat_timer.tick() && pressed) {
        step_counter();
        repeat_timer.start(frames_between_repeats);
    }
}

void arrow::pointer_pressed(point at) {
    pressed = vertices.contains(at);
    if (pressed) repeat_timer.start(frames_to_first_repeat);
}

void arrow::pointer_released() {
    if (!pressed) return;
    // Has to be read before step_counter changes the counter. Only the release that goes from
    // level 1 down to 35 is silent; the one from 35 up to 1 clicks.
    const bool wraps_to_last_level = direction == pointing::down && context.counter == 1;
    if (!wraps_to_last_level) context.play(sound_effect::sound_click);
    step_counter();
    pressed = false;
}

void arrow::draw(canvas& target) const {
    target.fill_triangle(vertices, pressed ? colour_dark : colour_light);
}

void arrow::step_counter() {
    int& counter = context.counter;
    if (direction == pointing::up) {
        counter = counter < num_levels ? counter + 1 : 1;
    } else {
        counter = counter > 1 ? counter - 1 : num_levels;
    }
}

} // namespace kalombra
