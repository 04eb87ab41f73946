/*
 * Plays the button's exit: a release while pressed sets transition, which stays set, and update
 * then turns the triangle for 45 frames before moving it up. The drawn shape also serves as the
 * touch area, so the two cannot drift apart.
 */
#include "screens/button_play.h"

#include "play/palette.h"

#include <cmath>

namespace kalombra {
namespace {

constexpr int quarter_turn = 90;
constexpr int delta_rotate = -2; // degrees per frame; negative is counterclockwise on the screen

} // namespace

button_play::button_play(const game_context& shared, extent screen_size)
    : context{shared},
      position{screen_size.width / 2, screen_size.height / 2},
      height{0.35 * screen_size.height},
      width{height},
      transition_speed{screen_size.height / 60} {}

void button_play::pointer_released() {
    if (!pressed) return;
    context.play(sound_effect::sound_click);
    transition = true;
    pressed = false;
}

void button_play::update() {
    if (!transition) return;
    if (rotation < quarter_turn) {
        rotation += std::abs(delta_rotate);
    } else {
        position.y -= transition_speed;
    }
}

void button_play::draw(canvas& target) const {
    target.fill_triangle(shape(), pressed ? colour_pressed_button : colour_light);
}

triangle button_play::shape() const {
    // rotation is a plain count of degrees, and copysign gives it the direction of delta_rotate.
    // At 90 the angle is -90 degrees, which takes the tip from (width / 2, 0) to (0, -width / 2),
    // straight up.
    const double angle = radians(std::copysign(rotation, delta_rotate));
    const triangle pointing_right =
        triangle::through({-width / 2, -height / 2}, {width / 2, 0}, {-width / 2, height / 2});
    return pointing_right.transformed([&](point offset) {
        return point{position.x + offset.x * std::cos(angle) - offset.y * std::sin(angle),
                     position.y + offset.x * std::sin(angle) + offset.y * std::cos(angle)};
    });
}

} // namespace kalombra
