/*
 * Runs the menu by handing input to the play button and the sound switch, then moving the button
 * and the title on by one frame. A tap does not change the screen by itself: the level select
 * follows only when the button reports that it has left.
 */
#include "screens/home_menu.h"

#include "play/palette.h"

namespace kalombra {

home_menu::home_menu(game_context& context)
    : screen{context.host.window_size()},
      play_button{context, size},
      title{context.host.graphics(), size},
      sound_switch{context, size} {
    // The level select shows this level, so coming through the menu starts it at 1 again.
    context.counter = 1;
}

screen_id home_menu::step(const frame_input& input) {
    if (input.back_pressed) return screen_id::quit;
    if (input.held) play_button.pointer_held(*input.held);
    if (input.released) {
        play_button.pointer_released();
        sound_switch.pointer_released(*input.released);
    }

    play_button.update();
    title.update();
    return play_button.has_left_screen() ? screen_id::level_select : screen_id::home_menu;
}

void home_menu::draw(canvas& target) const {
    target.clear(size, colour_field);
    play_button.draw(target);
    title.draw();
    sound_switch.draw();
}

} // namespace kalombra
