#pragma once

#include "platform/canvas.h"
#include "play/game_context.h"

namespace kalombra {

/// The play button. Tapped, it turns until it points up like the player, and flies off the screen.
class button_play {
public:
    button_play(const game_context& shared, extent screen_size);

    void pointer_held(point at) { pressed = shape().contains(at); }
    void pointer_released();
    void update();
    void draw(canvas& target) const;

    bool has_left_screen() const { return position.y < -height; }

private:
    triangle shape() const;

    const game_context& context;
    point position;
    double height;
    double width;
    double transition_speed; // of the rise, in pixels per frame
    int rotation = 0;        // degrees turned so far
    bool pressed = false;
    bool transition = false;
};

} // namespace kalombra
