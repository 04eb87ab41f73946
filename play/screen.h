#pragma once

#include "platform/canvas.h"
#include "platform/frame_input.h"
#include "platform/interface.h"

namespace kalombra {

enum class screen_id { home_menu, level_select, game_room, game_over, quit };

/// One of the game's four screens. It starts when it is made and ends when it is destroyed.
class screen : public interface {
public:
    explicit screen(extent laid_out_for) : size{laid_out_for} {}

    /// Runs one frame: timers, then input, then updates, then motion. Names the screen of the next
    /// frame, which is mostly this one.
    virtual screen_id step(const frame_input& input) = 0;
    virtual void draw(canvas& target) const = 0;

    /// Fixed at the start, whatever becomes of the window.
    const extent size;
};

} // namespace kalombra
