/*
 * Owns the objects of one run, whose bullets are lent to the player and the level each frame.
 */
#pragma once

#include "play/bullet.h"
#include "play/counter_diamond.h"
#include "play/falling_objects.h"
#include "play/game_context.h"
#include "play/player.h"
#include "play/screen.h"
#include "play/white_back_ground.h"

#include <vector>

namespace kalombra {

/// The screen of one run of the context's `current_level`.
class game_room final : public screen {
public:
    explicit game_room(game_context& shared);
    ~game_room() override;

    screen_id step(const frame_input& input) override;
    void draw(canvas& target) const override;

private:
    void update();
    void move();

    game_context& context;
    // Must stay declared after context and before the objects below: its initialiser fills
    // context.run, which ship and field read while being constructed.
    run_state& run;
    player ship;
    white_back_ground field;
    counter_diamond tally;
    falling_objects level;
    std::vector<bullet> bullets;
};

} // namespace kalombra
