#pragma once

#include "platform/canvas.h"
#include "play/game_context.h"
#include "screens/shown_level.h"

#include <memory>

namespace kalombra {

/// The level box: the level's number in a square, under a padlock while the level is locked.
class counter_box {
public:
    counter_box(game_context& shared, extent screen_size);

    void pointer_held(point at) { pressed = bounds.contains(at); }
    void pointer_released(const shown_level& level);
    void draw(canvas& target, const shown_level& level) const;

    const box& area() const { return bounds; }
    bool was_chosen() const { return chosen; }

private:
    game_context& context;
    box bounds;
    std::unique_ptr<font> lettering;
    std::unique_ptr<picture> lock_image;
    bool pressed = false;
    bool chosen = false;
};

} // namespace kalombra
