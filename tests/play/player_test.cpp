/*
 * Checks the player's controls and the start and early end of a run. A press left or right of the
 * field moves one lane, and a press on the field shoots. The tests send presses in window
 * coordinates and read the player's position and the bullets from the drawn marks.
 */
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace kalombra {
namespace {

TEST(player, a_run_starts_in_the_middle_lane_of_a_square_field_at_zero_percent) {
    // The result of an earlier run is passed in to show that it does not leak into the new one's
    // percentage.
    test_game run{{.latest_run = {.game_done = true, .completion_percentage = 77}}};
    run.step();

    // A square of 540 centred in a width of 960 leaves (960 - 540) / 2 = 210 on each side.
    EXPECT_EQ(run.host.graphics().marks.front().area, (box{210, 0, 750, 540}));
    EXPECT_EQ(run.host.graphics().marks.front().fill, rgb(0x66869F));
    EXPECT_EQ(run.triangles(light), (std::vector<box>{{462, 402, 498, 438}}));
    EXPECT_EQ(run.text("0%").area.centre(), (point{960, 0}));
    EXPECT_EQ(run.text("0%").font_size, 64);
}

TEST(player, a_press_moves_or_shoots_by_where_it_lands) {
    const struct {
        double press_x;
        double player_x;
        int bullets;
    } cases[] = {{209, 420, 0}, {210, 480, 1}, {750, 480, 1}, {751, 540, 0}};
    // Both edges of the field belong to it, so 210 and 750 shoot. Holding and letting go must add
    // neither a step nor a bullet.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press_x);
        test_game run;
        run.press({c.press_x, 300});
        EXPECT_EQ(run.player().x, c.player_x);

        run.hold({c.press_x, 300}, 20);
        run.release({c.press_x, 300});
        EXPECT_EQ(run.player().x, c.player_x);
        EXPECT_EQ(run.bullets(), c.bullets);
    }
}

TEST(player, stops_at_the_edge_lanes) {
    test_game run;
    // Four taps reach lane 0 and the other two are dropped, not stored up, so a single tap right
    // moves at once. A press against the edge does not shoot either.
    for (int i = 0; i < 6; ++i) run.tap_left();
    EXPECT_EQ(run.player().x, 240);
    run.tap_right();
    EXPECT_EQ(run.player().x, 300);
    for (int i = 0; i < 9; ++i) run.tap_right();
    EXPECT_EQ(run.player().x, 720);
    EXPECT_EQ(run.bullets(), 0);
}

TEST(player, a_bullet_rises_at_the_levels_speed_until_its_centre_leaves_the_screen) {
    test_game run{{.level = 15}}; // 8.5 pixels a frame
    run.shoot();
    EXPECT_EQ(run.rectangles(light), (std::vector<box>{{477, 405.5, 483, 417.5}}));
    // The bullet has already moved once. After 49 moves its centre would be at 420 - 416.5 = 3.5,
    // and the 50th takes it off the screen.
    EXPECT_EQ(run.frames_until([&] { return run.bullets() == 0; }), 49);
}

TEST(player, the_back_key_leaves_at_once_with_nothing_saved_and_the_music_off) {
    test_game run{{.sound = true}};
    run.wait(200);
    EXPECT_TRUE(run.host.audio().music_is_playing);

    run.step({.back_held = true});
    EXPECT_EQ(run.next_screen(), screen_id::level_select);
    // Leaving is decided in one frame, and the music is checked after the next.
    run.step();
    EXPECT_FALSE(run.host.audio().music_is_playing);
    EXPECT_FALSE(exists(run.save_file()));
}

TEST(player, keeps_its_controls_when_the_window_is_resized) {
    test_game run;
    run.host.window = {480, 480}; // half the scale, so the field now spans x 105 to 375
    // The picture is 480 by 270 in this window, so x 104 falls just left of the field and 105 on
    // its edge.
    run.tap({104, 240});
    EXPECT_EQ(run.player().x, 420);
    run.tap({105, 240});
    EXPECT_EQ(run.bullets(), 1);
    EXPECT_EQ(run.host.graphics().cleared_size, (extent{960, 540}));
}

} // namespace
} // namespace kalombra
