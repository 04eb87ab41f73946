#include "screens/level_select.h"

#include "play/palette.h"

namespace kalombra {

level_select::level_select(game_context& shared)
    : screen{shared.host.display_size()},
      context{shared},
      level{shared},
      level_box{shared, size},
      arrow_up{shared, arrow::pointing::up, level_box.area(), size},
      arrow_down{shared, arrow::pointing::down, level_box.area(), size},
      best_results{shared.host.graphics(), level_box.area()} {}

screen_id level_select::step(const frame_input& input) {
    if (input.back_pressed) return screen_id::home_menu;

    // The arrows go first. A finger can slide from an arrow into the box, and if the arrow stepped
    // after the box had chosen, this screen would reopen on a level that was not played.
    for (arrow* each : {&arrow_up, &arrow_down}) {
        each->tick_repeat_timer();
        if (input.pressed) each->pointer_pressed(*input.pressed);
        if (input.released) each->pointer_released();
    }
    if (level.number != context.counter) level = shown_level{context};

    if (input.held) level_box.pointer_held(*input.held);
    if (input.released) level_box.pointer_released(level);
    return level_box.was_chosen() ? screen_id::game_room : screen_id::level_select;
}

void level_select::draw(canvas& target) const {
    target.clear(size, colour_field);
    level_box.draw(target, level);
    arrow_up.draw(target);
    arrow_down.draw(target);
    best_results.draw(target, level);
}

} // namespace kalombra
