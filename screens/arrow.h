#pragma once

#include "platform/canvas.h"
#include "platform/frame_timer.h"
#include "play/game_context.h"

namespace kalombra {

/// An arrow above or below the level box. It steps to the next or the previous level when it is
/// released, and keeps stepping while it is held, even if the finger slides off.
class arrow {
public:
    enum class pointing { up, down };

    arrow(game_context& shared, pointing way, const box& level_box, extent screen_size);

    void tick_repeat_timer();
    void pointer_pressed(point at);
    void pointer_released();
    void draw(canvas& target) const;

private:
    void step_counter();

    game_context& context;
    pointing direction;
    triangle vertices;
    frame_timer repeat_timer;
    bool pressed = false;
};

} // namespace kalombra
