/*
 * Checks the solver, the replay and the survey of levels on small grids drawn in the tests.
 * sketch() builds a grid from row numbers and strings of cells, and each test asks one function
 * about it. Where frames matter, they follow from level 18's ten frames a row.
 */
#include "tools/levels/replay.h"
#include "tools/levels/solver.h"
#include "tools/levels/survey.h"

#include <gtest/gtest.h>

#include <map>

namespace kalombra {
namespace {

constexpr int level_18 = 18; // ten frames to a row

// Needs at least one row, and a character for every lane in each. The characters are themselves
// the cell values. Rows 5 and 7 make a grid of 7 + 4 = 11.
level_grid sketch(const std::map<int, std::string_view>& rows) {
    level_grid grid{rows.rbegin()->first + 4};
    for (const auto& [row, cells] : rows) {
        for (int lane = 0; lane < num_lanes; ++lane) grid.set(lane, row, cell{cells[lane]});
    }
    return grid;
}

TEST(solver, finds_the_rows_that_force_a_shot) {
    const level_grid grid = sketch({{5, "#.#.#.#.#"}, // a sieve can be passed
                                    {7, ".#.#.#.#."},
                                    {11, "1.1.1.1.1"}, // two checkers with no row between cannot
                                    {12, ".#.#.#.#."},
                                    {20, "####2####"}});
    // The closed pair of rows 11 and 12 is reported once, by its upper row.
    EXPECT_EQ(forced_shot_rows(grid, level_18), (std::vector{12, 20}));
}

// In the first grid an empty row lies between the solid and the one-hit block; in the second the
// block sits right on it.
TEST(solver, cannot_break_what_rests_on_a_solid) {
    EXPECT_TRUE(slowest_gold_run(sketch({{5, "....#...."}, {7, "####1####"}}), level_18));
    EXPECT_FALSE(slowest_gold_run(sketch({{6, "....#...."}, {7, "####1####"}}), level_18));
}

TEST(solver, the_slowest_pace_leaves_a_frame_to_spare_at_both_ends) {
    // Row 3 has passed in frame 108 and row 7 arrives in frame 135: three taps from 109 to 134.
    const auto gold = slowest_gold_run(sketch({{3, "####.####"}, {7, "#######.#"}}), level_18);
    // Three taps 12 frames apart span 24 and fit from 109 to 134; 13 apart they span 26 and do
    // not.
    EXPECT_EQ(gold.value_or(gold_run{}).pace, 12);
}

TEST(solver, a_route_is_proven_only_with_every_diamond_and_a_frame_to_spare) {
    const level_grid grid =
        sketch({{2, "....*...."}, {4, "....*...."}, {6, "....#...."}, {12, "...*....."}});
    const std::vector<placement> placements = grid.placements();
    const auto proves = [&](const route& taps) {
        return real_game_gives_gold({placements, grid.finish_row()}, level_18, {1920, 1080}, taps);
    };
    EXPECT_TRUE(proves({{124, gesture::left}}));
    EXPECT_FALSE(proves({{125, gesture::left}})); // the block arrives in frame 125
    // Going right also avoids the block in lane 4, but misses the diamond in lane 3 of row 12.
    EXPECT_FALSE(proves({{124, gesture::right}}));
}

// Lane 0 is closed at last_row, with solids beside it from row 5: four free cells deep for 9, nine
// for 14. Only the deeper one is reported.
TEST(solver, finds_a_dead_end_only_if_it_is_too_long_to_see_into) {
    for (const int last_row : {9, 14}) {
        level_grid grid{20};
        for (int row = 5; row <= last_row; ++row) grid.set(1, row, cell::solid);
        grid.set(0, last_row, cell::solid);
        EXPECT_EQ(blind_alleys(grid, level_18).empty(), last_row == 9);
    }
}

} // namespace
} // namespace kalombra
