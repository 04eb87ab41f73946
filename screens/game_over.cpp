/*
 * Shows the result of the latest run until a release leads back to the level select. The verdict
 * drawn from context.run governs the rest: its type picks the confetti and its ink colours the
 * prompt.
 */
#include "screens/game_over.h"

#include "play/palette.h"

namespace kalombra {
namespace {

std::vector<completed_block> confetti_for(verdict type, extent screen_size, random_source& chance) {
    constexpr int squares = 6;

    std::vector<completed_block> confetti;
    // A failed run gets an empty vector, so the loops in step and draw need no case for it.
    if (type == verdict::fail) return confetti;
    for (int i = 0; i < squares; ++i) {
        confetti.push_back(type == verdict::gold ? gold_completed_block(screen_size, chance)
                                                 : completed_block{screen_size, chance});
    }
    return confetti;
}

} // namespace

game_over::game_over(const game_context& context)
    : screen{context.host.window_size()},
      verdict_text{context.host.graphics(), size, context.run},
      confetti{confetti_for(verdict_text.type, size, context.host.chance())},
      prompt{context.host.graphics(), size} {}

screen_id game_over::step(const frame_input& input) {
    verdict_text.update();
    prompt.update();
    for (completed_block& square : confetti) {
        // update takes the bounds from the position before move changes it, so the drawn square is
        // one step behind.
        square.update();
        square.move();
    }
    return input.released ? screen_id::level_select : screen_id::game_over;
}

void game_over::draw(canvas& target) const {
    target.clear(size, colour_field);
    for (const completed_block& square : confetti) square.draw(target);
    verdict_text.draw();
    prompt.draw(verdict_text.ink());
}

} // namespace kalombra
