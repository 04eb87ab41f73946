/*
 * Turns the result of a run into one of three verdicts and slides its word in from above the
 * screen. The verdict is settled once, at construction, and picks both the wording and the ink;
 * updates only move the text.
 */
#include "screens/gameover_text.h"

#include "play/palette.h"

namespace kalombra {
namespace {

verdict judge(int perc, int diamonds) {
    // Completion goes first, so three diamonds do not save an unfinished run.
    if (perc < full_percentage) return verdict::fail;
    return diamonds < diamonds_per_level ? verdict::finished : verdict::gold;
}

std::string_view wording(verdict type) {
    switch (type) {
    case verdict::gold: return "GOLD!";
    case verdict::finished: return "100%!";
    case verdict::fail: break;
    }
    return "FAIL";
}

} // namespace

gameover_text::gameover_text(canvas& graphics, extent screen_size, const run_state& run)
    : type{judge(run.completion_percentage, run.diamonds_collected)},
      position{screen_size.width / 2, -0.2 * screen_size.height},
      resting_y{screen_size.height / 2},
      y_speed{screen_size.height / 200},
      lettering{graphics.load_font(0.4 * screen_size.height)} {}

void gameover_text::update() {
    // From -0.2 to 0.5 of the height in steps of 1/200 takes about 140 updates.
    if (position.y < resting_y) position.y += y_speed;
}

void gameover_text::draw() const {
    lettering->draw(wording(type), position, {ink(), horizontal::centre, vertical::middle});
}

colour gameover_text::ink() const {
    return type == verdict::gold ? colour_gold : colour_light;
}

} // namespace kalombra
