#pragma once

#include "play/game_context.h"
#include "play/screen.h"
#include "screens/completed_block.h"
#include "screens/gameover_text.h"
#include "screens/play_again.h"

#include <vector>

namespace kalombra {

/// The result screen: the verdict on the run that has just ended, until the next tap.
class game_over final : public screen {
public:
    explicit game_over(const game_context& context);

    screen_id step(const frame_input& input) override;
    void draw(canvas& target) const override;

private:
    gameover_text verdict_text;
    std::vector<completed_block> confetti;
    play_again prompt;
};

} // namespace kalombra
