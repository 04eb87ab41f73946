/*
 * Checks when a diamond is collected, how the tally and the lane markers show it, and what is
 * drawn above what. Diamonds are drawn as two triangles, an upper and a lower half, and a marker
 * as one, so the tests tell them apart by counting triangles of a colour. Rows fall 4 pixels a
 * frame, as in the block tests.
 */
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kalombra {
namespace {

using enum object_kind;

// An empty cell is two black triangles, so six of them give 3 - 3 = 0 and four give 3 - 2 = 1.
int tally(test_game& run) {
    return 3 - static_cast<int>(run.triangles(rgb(0x000000)).size()) / 2;
}

TEST(diamonds, one_in_the_players_lane_is_taken_at_its_tip_and_fills_the_tally_from_the_left) {
    test_game run{{.placements = {{3, 1, diamond}, {4, 1, diamond}}}};
    run.wait(108); // its lower edge is 4 pixels above the tip
    EXPECT_EQ(tally(run), 0);
    run.wait(2);
    EXPECT_EQ(tally(run), 1);

    run.wait(100);
    EXPECT_EQ(tally(run), 1);
    const std::vector<box> gold_halves = run.triangles(gold);
    // Stops the test here if the count is off, since the next lines index into the list. The tally
    // is drawn after the field, so its halves come last.
    ASSERT_EQ(gold_halves.size(), 4); // the one that was missed, and the tally's first cell
    EXPECT_EQ(gold_halves[2], (box{17.5, 35, 52.5, 52.5}));
    EXPECT_EQ(gold_halves[3], (box{17.5, 17.5, 52.5, 35}));
}

TEST(diamonds, one_can_be_taken_from_the_side_until_it_has_passed_the_feet) {
    // The upper edge is at 434 in frame 132 and at 438, level with the feet, in frame 133.
    for (const int frame_of_step : {132, 133}) {
        test_game run{{.placements = {{5, 1, diamond}}}};
        run.wait(frame_of_step - 1);
        run.tap_right();
        EXPECT_EQ(tally(run), frame_of_step == 132 ? 1 : 0);
    }
}

TEST(diamonds, a_marker_shows_the_lane_for_eight_rows_of_fall) {
    test_game run{{.placements = {{0, 12, diamond}}}};
    EXPECT_EQ(run.frames_until([&] { return !run.triangles(gold).empty(); }), 46);
    EXPECT_EQ(run.triangles(gold), (std::vector<box>{{225, 0, 255, 30}}));
    // The marker stands for 119 frames, or 476 pixels of fall, just under eight rows of 60. The
    // frame after it shows no gold at all, and the diamond itself appears one step later.
    EXPECT_EQ(run.frames_until([&] { return run.triangles(gold).empty(); }), 119);
    run.step();
    EXPECT_EQ(run.triangles(gold).size(), 2);
}

TEST(diamonds, no_block_or_band_is_drawn_over_a_marker_a_bullet_or_the_player) {
    // After 11 frames row 4 is still above the screen, so the gold in the picture is its marker.
    test_game run{{.placements = {{4, 4, diamond}, {0, 1, solid_block}}, .finish_row = 1}};
    run.shoot();
    run.wait(10);

    std::vector<colour> fills;
    for (const mark& each : run.host.graphics().marks) fills.push_back(each.fill);
    // Marks are listed in drawing order, so a smaller index lies underneath. This finds the first
    // mark of a colour.
    const auto layer = [&](colour fill) { return std::ranges::find(fills, fill) - fills.begin(); };
    for (const colour below : {dark, rgb(0x20495B)}) {
        EXPECT_LT(layer(below), layer(gold));
        EXPECT_LT(layer(below), layer(light));
    }
}

} // namespace
} // namespace kalombra
