/*
 * Plays the whole campaign through the game's own input, as a player would, on a simulated host.
 * For each level it checks the number shown, lets the solver find a gold route, replays it and
 * returns to the level select; at the end it reads the results back from the save file.
 */
#include "levels/all_levels.h"
#include "play/level_progress.h"
#include "tools/headless/headless_machine.h"
#include "tools/levels/replay.h"
#include "tools/levels/solver.h"

#include <gtest/gtest.h>

namespace kalombra {
namespace {

TEST(campaign, can_be_played_from_an_empty_save_file_to_gold_on_all_35_levels) {
    constexpr point play_button{480, 270};
    constexpr point level_box{345, 270};
    constexpr point up_arrow{345, 90};
    constexpr point down_arrow{345, 450};

    headless_machine host{{960, 540}};
    game running{host, all_levels};
    const auto tap = [&](point at) { running.step(frame_input::tap(at)); };
    // The empty step lets the screen take in the last tap before it is drawn.
    const auto shows = [&](std::string_view text) {
        running.step({});
        running.draw();
        return host.graphics().find_text(text) != nullptr;
    };

    tap(play_button);
    // The level select opens only after the play button has left the screen.
    for (int frame = 0; frame < 100; ++frame) running.step({});

    for (int level = 1; level <= num_levels; ++level) {
        SCOPED_TRACE(level);
        // Before level 5 is played, for instance, a tap on level 6 must leave the level select
        // open. The last level has no next one to try.
        if (level >= 5 && level < num_levels) {
            tap(up_arrow);
            tap(level_box);
            ASSERT_EQ(running.next_screen(), screen_id::level_select)
                << "the next is open too soon";
            tap(down_arrow);
        }
        ASSERT_TRUE(shows(std::to_string(level)));
        tap(level_box);
        ASSERT_EQ(running.next_screen(), screen_id::game_room);

        const solution gold =
            solve(level_grid{all_levels.at(level - 1)}, level, gold_at(fair_pace));
        // If the solver finds nothing, the empty route makes the check for gold fail instead of
        // throwing.
        play_route(running, host.window, gold.taps.value_or(route{}));
        ASSERT_TRUE(shows("GOLD!"));
        tap(level_box);
        ASSERT_TRUE(shows("100%"));
        tap(up_arrow);
    }

    const std::filesystem::path save_file = host.data_folder() / "save_file.ini";
    for (int level = 1; level <= num_levels; ++level) {
        EXPECT_EQ(file_get_percentage(save_file, level), 100) << level;
        EXPECT_EQ(file_get_diamond(save_file, level), 3) << level;
    }
}

} // namespace
} // namespace kalombra
