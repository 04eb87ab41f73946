/*
 * Plays a route in the real game on a headless machine and looks for the text that marks a gold
 * run. real_game_gives_gold() tries five versions of the route, with taps moved by at most a
 * frame, and every one must succeed. play_route() steps the game once per frame until it is about
 * to show another screen.
 */
#include "tools/levels/replay.h"

#include "tools/headless/headless_machine.h"

#include <algorithm>

namespace kalombra {
namespace {

/// Frames by which the first, third, ... and the second, fourth, ... tap are late.
using timing_error = std::array<int, 2>;

// The errors alternate by index: with {1, -1}, taps in frames 10 and 13 move to 11 and 12 and so
// stay in order.
route mistimed(route taps, timing_error error) {
    for (std::size_t i = 0; i < taps.size(); ++i) taps[i].frame += error[i % error.size()];
    return taps;
}

bool ends_in_gold(const level_layout& layout, int level, extent screen_size, const route& taps) {
    headless_machine host{screen_size};
    // Holds as many copies as the level's number, so that the list is long enough for whichever
    // level is current.
    const std::vector<level_layout> levels(level, layout);
    game running{{.host = host, .levels = levels, .current_level = level}, screen_id::game_room};
    play_route(running, screen_size, taps);
    running.step({});
    running.draw();
    return host.graphics().find_text("GOLD!") != nullptr;
}

} // namespace

frame_input input_for(gesture what, extent screen_size) {
    double x = screen_size.width / 2;
    if (what == gesture::left) x = 0;
    if (what == gesture::right) x = screen_size.width - 1;
    return frame_input::tap({x, screen_size.height / 2});
}

void play_route(game& running, extent screen_size, const route& taps) {
    auto next = taps.begin();
    for (int frame = 0; running.next_screen() == screen_id::game_room; ++frame) {
        // The taps' frames must rise strictly, from 0 or later. A tap whose frame has already gone
        // by is never due, and it holds back all that follow it.
        const bool is_due = next != taps.end() && next->frame == frame;
        running.step(is_due ? input_for((next++)->what, screen_size) : frame_input{});
    }
}

bool real_game_gives_gold(const level_layout& layout, int level, extent screen_size,
                          const route& taps) {
    constexpr std::array<timing_error, 5> errors{{{0, 0}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}}};
    return std::ranges::all_of(errors, [&](timing_error error) {
        return ends_in_gold(layout, level, screen_size, mistimed(taps, error));
    });
}

} // namespace kalombra
