#pragma once

#include "play/game_context.h"
#include "play/screen.h"
#include "screens/arrow.h"
#include "screens/counter_box.h"
#include "screens/level_stats.h"
#include "screens/shown_level.h"

namespace kalombra {

/// The screen on which a level is chosen. It shows one at a time, the context's `counter`.
class level_select final : public screen {
public:
    explicit level_select(game_context& shared);

    screen_id step(const frame_input& input) override;
    void draw(canvas& target) const override;

private:
    const game_context& context;
    shown_level level;
    counter_box level_box;
    arrow arrow_up;
    arrow arrow_down;
    level_stats best_results;
};

} // namespace kalombra
