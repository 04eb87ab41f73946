/*
 * Draws the level's number in an outlined square and turns a release on it into a choice. The
 * pressed flag follows the held pointer, and the release clears it and either refuses a locked
 * level with a sound or records an open one. The shown level is passed in on each call, so the box
 * keeps no copy of it.
 */
#include "screens/counter_box.h"

#include "play/palette.h"

#include <string>

namespace kalombra {
namespace {

constexpr double outline_thickness = 5; // pixels

// The box's right edge falls on the middle of the screen: at 1920 by 1080 the side is 540 and the
// centre 690, so it spans x = 420 to 960.
box left_of_centre(extent screen_size) {
    const double side = screen_size.height / 2;
    return box::square_around({(screen_size.width - side) / 2, screen_size.height / 2}, side);
}

// Each line runs half its thickness past the corners, which would otherwise have a notch.
void draw_rectangle_thickness(canvas& target, const box& outline, double thickness, colour ink) {
    const auto line = [&](double x1, double y1, double x2, double y2) {
        // A line has no height or no width of its own, so this padding makes its whole thickness:
        // 2.5 pixels to each side for a thickness of 5.
        const double half = thickness / 2;
        target.fill_rectangle({x1 - half, y1 - half, x2 + half, y2 + half}, ink);
    };
    line(outline.x1, outline.y1, outline.x2, outline.y1);
    line(outline.x2, outline.y1, outline.x2, outline.y2);
    line(outline.x1, outline.y2, outline.x2, outline.y2);
    line(outline.x1, outline.y1, outline.x1, outline.y2);
}

} // namespace

counter_box::counter_box(game_context& shared, extent screen_size)
    : context{shared},
      bounds{left_of_centre(screen_size)},
      lettering{context.host.graphics().load_font(0.8 * bounds.height())},
      lock_image{context.host.graphics().load_picture(picture_id::lock_image,
                                                      {bounds.width(), bounds.height()})} {}

void counter_box::pointer_released(const shown_level& level) {
    if (!pressed) return;
    pressed = false;
    if (level.locked) {
        context.play(sound_effect::sound_no_click);
    } else {
        // Needed before the next screen starts, because a game_room reads current_level while it
        // is constructed.
        context.current_level = level.number;
        chosen = true;
    }
}

void counter_box::draw(canvas& target, const shown_level& level) const {
    const colour col = level.text_col();
    if (pressed && !level.locked) target.fill_rectangle(bounds, colour_dark);
    draw_rectangle_thickness(target, bounds, outline_thickness, col);
    lettering->draw(std::to_string(level.number), bounds.centre(),
                    {col, horizontal::centre, vertical::middle});
    // Comes last so that the padlock lies over the number.
    if (level.locked) lock_image->draw(bounds);
}

} // namespace kalombra
