/*
 * Checks the level select: stepping with the arrows, starting or refusing a run, showing the best
 * scores, and mapping taps from window to screen. An arrow answers to the finger that pressed it,
 * while the level box goes by where the finger lifts. Locks and scores come from the save file,
 * which is empty at the start of a test, so levels 1 to 5 are open and 6 is locked. The sound is
 * on in the tests that check clicks.
 */
#include "play/level_progress.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace kalombra {
namespace {

using enum sound_effect;

// The constants are in the coordinates of a 960 by 540 screen.
constexpr box level_box{210, 135, 480, 405};
constexpr point in_box{345, 270};
constexpr point on_up_arrow{345, 90};
constexpr point on_down_arrow{345, 450};
constexpr point nowhere{900, 30};

test_setup showing(int level) {
    return {.first = screen_id::level_select, .level = level, .sound = true};
}

TEST(level_select, a_tap_on_an_arrow_steps_one_level_and_wraps_round) {
    const struct {
        int from;
        point arrow;
        const char* to;
        std::size_t clicks;
    } cases[] = {
        {1, on_up_arrow, "2", 1},    {35, on_up_arrow, "1", 1}, {2, on_down_arrow, "1", 1},
        {1, on_down_arrow, "35", 0}, {7, {260, 45}, "7", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        test_game select{showing(c.from)};
        select.tap(c.arrow);
        // Long enough for an arrow to repeat if the release had not ended it.
        select.wait(30);
        EXPECT_TRUE(select.shows(c.to));
        EXPECT_EQ(select.host.audio().played, std::vector(c.clicks, sound_click));
    }
}

TEST(level_select, a_held_arrow_repeats_silently_wherever_the_finger_slides) {
    test_game select{showing(34)};
    select.press(on_up_arrow);
    EXPECT_EQ(select.triangles(dark).front(), (box{250.5, 37.8, 439.5, 118.8}));
    EXPECT_EQ(select.triangles(light).front(), (box{250.5, 421.2, 439.5, 502.2}));

    // The press is frame 1, so the level first changes in frame 16 and again in frame 19: a pause
    // of 15 frames, then a repeat every 3. The step from 35 goes round to 1.
    for (const auto& [frames, level] : {std::pair{14, "34"}, {1, "35"}, {2, "35"}, {1, "1"}}) {
        select.hold(nowhere, frames);
        EXPECT_TRUE(select.shows(level)) << level;
    }
    EXPECT_TRUE(select.host.audio().played.empty());

    select.release(nowhere);
    select.wait(30);
    // The release itself makes one last step, with a click, even far from the arrow.
    EXPECT_TRUE(select.shows("2"));
    EXPECT_EQ(select.host.audio().played, std::vector{sound_click});
}

TEST(level_select, the_box_starts_a_run_if_the_finger_lifts_inside_it) {
    test_game select{showing(5)};
    select.press(in_box);
    EXPECT_EQ(select.rectangles(dark), std::vector{level_box});
    select.release(nowhere);
    EXPECT_TRUE(select.rectangles(dark).empty());
    EXPECT_EQ(select.next_screen(), screen_id::level_select);

    select.press(nowhere);
    // The box's corner still counts as inside, and the press need not have been in it.
    select.release({480, 405});
    EXPECT_EQ(select.next_screen(), screen_id::game_room);
    EXPECT_TRUE(select.host.audio().played.empty());
}

TEST(level_select, a_locked_level_has_a_padlock_and_refuses) {
    test_game select{showing(6)};
    select.press(in_box);
    // The padlock fills the whole box, which does not darken under the finger as an open one does.
    EXPECT_EQ(select.pictures(), std::vector{level_box});
    EXPECT_TRUE(select.rectangles(dark).empty());
    select.release(in_box);
    EXPECT_EQ(select.next_screen(), screen_id::level_select);
    EXPECT_EQ(select.host.audio().played, std::vector{sound_no_click});

    select.tap(on_down_arrow);
    EXPECT_TRUE(select.pictures().empty());
}

TEST(level_select, shows_each_levels_best_and_turns_gold_for_three_diamonds) {
    test_game select{showing(1)};
    // Saved while the screen is already open, so the scores must be read after that.
    file_save_score(select.save_file(), 2, 3, 100);
    file_save_score(select.save_file(), 3, 1, 100);

    select.tap(on_up_arrow);
    EXPECT_EQ(select.text("2").fill, gold);
    EXPECT_EQ(select.text("100%").fill, gold);
    // The outline is four bars, 5 pixels thick and centred on the edges of the box, hence the 2.5
    // pixels added at each end.
    EXPECT_EQ(select.rectangles(gold).size(), 4);
    EXPECT_EQ(select.rectangles(gold).at(0), (box{207.5, 132.5, 482.5, 137.5})); // with its corners
    EXPECT_EQ(select.triangles(light).size(), 2);

    select.tap(on_up_arrow);
    EXPECT_EQ(select.text("3").fill, light);
    EXPECT_EQ(rounded(select.text("100%").area).centre(), (point{534, 135}));
    EXPECT_EQ(select.triangles(gold),
              (std::vector<box>{{529.5, 315, 574.5, 337.5}, {529.5, 292.5, 574.5, 315}}));
    // One diamond of three leaves two empty ones, each drawn as two dark halves.
    EXPECT_EQ(select.triangles(dark).size(), 4);

    select.tap(on_up_arrow);
    EXPECT_TRUE(select.shows("0%"));
}

TEST(level_select, reopens_on_the_level_played_even_after_a_slide_from_an_arrow_into_the_box) {
    test_game game{showing(3)};
    game.press(on_up_arrow);
    // This one release does two things: it steps from 3 to 4 and starts the run. The step has to
    // come first, or the 100% would be saved for level 3.
    game.release(in_box);
    game.frames_until(screen_id::game_over);
    game.tap(nowhere);
    game.step();
    EXPECT_TRUE(game.shows("4"));
    EXPECT_TRUE(game.shows("100%"));
}

TEST(level_select, is_laid_out_for_the_display_and_still_in_reach_in_a_smaller_window) {
    test_game game;
    game.host.display = {1920, 1080};
    game.press_back();
    game.tap(on_up_arrow);
    EXPECT_EQ(game.host.graphics().cleared_size, (extent{1920, 1080}));
    // Twice the size of the usual screen: the box's centre at 345, 270 moves to 690, 540, while
    // the tap at window size still finds the arrow.
    EXPECT_EQ(game.text("2").area.centre(), (point{690, 540}));
}

TEST(level_select, taps_land_where_they_seem_to_in_a_wider_or_a_taller_window) {
    test_game select{showing(1)};
    select.host.window = {1960, 540};
    // The picture is centred, with (1960 - 960) / 2 = 500 pixels beside it, so 845 means 345. The
    // taller window has the same 500 above it, and 590 means 90.
    select.tap({845, 90});
    select.host.window = {960, 1540};
    select.tap({345, 590});
    EXPECT_TRUE(select.shows("3"));
}

} // namespace
} // namespace kalombra
