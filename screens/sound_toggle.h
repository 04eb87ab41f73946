#pragma once

#include "platform/canvas.h"
#include "play/game_context.h"

#include <memory>

namespace kalombra {

/// The sound switch in the bottom right corner. It starts off, every time.
class sound_toggle {
public:
    sound_toggle(game_context& shared, extent screen_size);

    void pointer_released(point at);
    void draw() const;

private:
    game_context& context;
    box zone;
    std::unique_ptr<font> lettering;
};

} // namespace kalombra
