/*
 * Follows a run from its last moment of play to the result screen, both after a hit and after the
 * finish line. The order is the same in both: the music stops, the ending's sound plays, the score
 * is saved, and the field widens until the result screen takes over. The tests mark these moments
 * by the state of the recording speaker and by the appearance of the save file, and count the
 * frames between them.
 */
#include "play/level_progress.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace kalombra {
namespace {

using enum object_kind;
using enum sound_effect;

TEST(endings, a_hit_saves_its_percentage_30_frames_later_and_the_field_widens_to_the_result) {
    test_game run{{.placements = {{4, 2, solid_block}, {4, 1, diamond}}, .sound = true}};
    recording_speaker& audio = run.host.audio();

    EXPECT_EQ(run.frames_until([&] { return !audio.music_is_playing; }), 129);
    run.wait(10);
    EXPECT_EQ(audio.played, std::vector{sound_game_over});
    audio.playing.clear(); // a sound that ends during the contact starts again
    EXPECT_EQ(run.frames_until([&] { return exists(run.save_file()); }), 20);
    EXPECT_EQ(audio.played, (std::vector{sound_game_over, sound_game_over}));
    // 512 / 1740 is 29.4 percent, cut to a whole number. The frame of the hit adds nothing: 128
    // falls of 4 pixels make 512.
    EXPECT_EQ(file_get_percentage(run.save_file(), 1), 29); // 512 of 1740 pixels
    // The diamond in row 1 was collected on the way, but an unfinished run saves none.
    EXPECT_EQ(file_get_diamond(run.save_file(), 1), 0);

    run.tap_left();
    run.shoot();
    EXPECT_EQ(run.player().x, 480);
    EXPECT_EQ(run.bullets(), 0);
    // In three frames, counting the one that saved, each side has moved out by 5.625 pixels, or
    // 1.875 a frame. At that rate the margins of 210 are used up after 112 frames, and the result
    // screen follows in the 113th.
    EXPECT_EQ(run.host.graphics().marks.front().area, (box{204.375, 0, 755.625, 540}));
    EXPECT_EQ(3 + run.frames_until(screen_id::game_over), 113);
    run.step();
    EXPECT_TRUE(run.shows("FAIL"));
}

TEST(endings, past_the_finish_line_the_player_flies_out_and_the_diamonds_are_saved) {
    test_game run{
        {.placements = {{4, 30, diamond}, {4, 12, diamond}}, .finish_row = 105, .sound = true}};
    recording_speaker& audio = run.host.audio();

    EXPECT_EQ(run.frames_until([&] { return !audio.music_is_playing; }), 1682);
    EXPECT_TRUE(run.shows("98%"));
    EXPECT_EQ(run.rectangles(rgb(0x20495B)), (std::vector<box>{{210, 368, 750, 488}}));

    run.tap_right();
    run.shoot();
    // Unlike after a hit, the player can still change lanes and shoot. Two frames have lifted it
    // by 14 pixels, from 420 to 406.
    EXPECT_EQ(run.player(), (point{540, 406}));
    EXPECT_EQ(run.bullets(), 1);

    // At 7 pixels a frame the centre reaches the top edge after 60 frames, and the save comes in
    // the next.
    EXPECT_EQ(2 + run.frames_until([&] { return exists(run.save_file()); }), 61);
    // The save holds 100 although the display stood at 98% when the line was crossed.
    EXPECT_EQ(file_get_percentage(run.save_file(), 1), 100);
    EXPECT_EQ(file_get_diamond(run.save_file(), 1), 2);
    audio.playing.clear(); // a sound that ends while the field widens starts again, but only then
    EXPECT_EQ(1 + run.frames_until(screen_id::game_over), 113);
    EXPECT_TRUE(run.shows("100%"));
    EXPECT_EQ(audio.played, (std::vector{sound_completion, sound_completion}));
    run.step();
    EXPECT_TRUE(run.shows("100%!"));
}

TEST(endings, are_silent_with_the_sound_off) {
    // In lane 0 the block misses and the run finishes; in lane 4 it hits. Both endings are
    // covered.
    for (const int lane_of_block : {0, 4}) {
        test_game run{{.placements = {{lane_of_block, 1, solid_block}}}};
        run.step();
        EXPECT_FALSE(run.host.audio().music_is_playing);
        run.frames_until(screen_id::game_over);
        EXPECT_TRUE(run.host.audio().played.empty());
    }
}

TEST(endings, a_tall_screen_ends_the_run_at_once_with_nothing_saved) {
    // The field is as wide as the screen is high, so here it is far wider than the screen.
    test_game run{{.size = {100, 2000}, .placements = {{4, 1, solid_block}}}};
    EXPECT_EQ(run.frames_until(screen_id::game_over), 1);
    EXPECT_FALSE(exists(run.save_file()));
}

TEST(endings, on_a_small_square_screen_every_press_shoots_and_a_finish_is_no_failure) {
    test_game run{{.size = {90, 90}}};
    // The field fills the whole width, so no margin is left in which a press would move the
    // player.
    run.tap({0, 45});
    EXPECT_EQ(run.bullets(), 1);
    run.frames_until(screen_id::game_over);
    run.step();
    EXPECT_TRUE(run.shows("100%!"));
}

TEST(endings, a_level_that_does_not_exist_is_an_empty_field_that_can_be_left) {
    // Levels run from 1 to 35, so these are the nearest numbers outside. The block placed in lane
    // 4 would have hit in frame 114 if it had been used.
    for (const int level : {0, 36}) {
        test_game run{{.placements = {{4, 1, solid_block}}, .level = level}};
        run.wait(200);
        EXPECT_TRUE(run.rectangles(dark).empty());
        run.press_back();
        EXPECT_EQ(run.next_screen(), screen_id::level_select);
    }
}

} // namespace
} // namespace kalombra
