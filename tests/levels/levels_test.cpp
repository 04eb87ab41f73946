/*
 * Holds every level against a table of its intended figures and lets the solver play it. A
 * parameterised suite runs once for each level: its fixture picks the table entry and builds the
 * grid, and its tests check the figures, the free lanes, the first shot that is needed and a gold
 * run. The tests after the suite make claims about chosen levels or add up what is found over all
 * of them. Apart from the gold run, which is replayed in the game, they work on grids and the
 * solver alone.
 */
#include "levels/all_levels.h"
#include "play/level_speed.h"
#include "tools/levels/census.h"
#include "tools/levels/replay.h"
#include "tools/levels/solver.h"
#include "tools/levels/survey.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kalombra {
namespace {

// Both ends belong to the range: {40, 40} is one row and {27, 30} is four.
struct rows {
    int first = 0;
    int last = 0;

    bool contain(int row) const { return first <= row && row <= last; }
};

// Marks a level that needs no shot. The test of the first forced shot relies on its being {0, 0}:
// it reads a last row of 0 as the mark, and row 0 is then the only one the range contains.
constexpr rows nowhere{};

// What a level is meant to be. The table has to stay in level order, because the fixture finds an
// entry by its index, level - 1, and not by this level field.
struct design {
    int level;
    int speed;
    std::array<std::size_t, 3> blocks; // solids, one-hits and two-hits
    rows placed;
    int finish_row;
    // Compared in sequence with what the grid lists, so their order counts; the table has them by
    // rising row.
    place diamonds[3];
    rows first_forced_shot;
};

// clang-format off
constexpr design designs[] = {
    { 1,  8, { 61,  22,  7}, {15,  99}, 105, {{4, 17}, {0, 72}, {2, 94}},   nowhere},
    { 2,  9, {138,  36,  2}, { 3, 130}, 135, {{0, 22}, {2, 72}, {8, 108}},  {40, 40}},
    { 3, 10, {137,  28, 10}, { 3, 131}, 135, {{0, 32}, {8, 75}, {3, 116}},  {86, 90}},
    { 4, 10, {133,  55,  4}, { 3, 130}, 135, {{8, 35}, {0, 76}, {0, 126}},  {27, 30}},
    { 5, 10, {135,  26, 22}, { 2, 129}, 135, {{5, 34}, {2, 60}, {0, 123}},  {25, 27}},
    { 6, 10, { 99,  21, 34}, { 5, 129}, 135, {{1, 46}, {4, 81}, {1, 128}},  {96, 98}},
    { 7, 11, {101,   8, 33}, { 2, 130}, 135, {{5, 44}, {2, 115}, {2, 123}}, {126, 130}},
    { 8, 11, {133,   8, 20}, { 3, 130}, 135, {{0, 30}, {6, 59}, {4, 106}},  {72, 72}},
    { 9, 11, {117,  46, 20}, { 2, 130}, 135, {{5, 31}, {8, 82}, {7, 117}},  {21, 21}},
    {10, 11, {157,  66,  0}, { 7, 128}, 135, {{7, 59}, {0, 108}, {0, 123}}, {18, 18}},
    {11, 13, {144,  59, 15}, { 6, 131}, 139, {{4, 64}, {4, 85}, {4, 125}},  {19, 24}},
    {12, 13, {140,  30, 26}, { 2, 129}, 135, {{0, 18}, {5, 109}, {7, 128}}, {111, 111}},
    {13, 13, {100,  56, 22}, { 1, 110}, 117, {{7, 12}, {4, 78}, {5, 106}},  {5, 5}},
    {14, 13, {143,  16, 12}, { 3, 114}, 122, {{0, 31}, {1, 68}, {1, 103}},  {27, 27}},
    {15, 17, {189,  30, 31}, { 2, 114}, 122, {{0, 32}, {7, 54}, {0, 97}},   {23, 33}},
    {16, 13, {136,  16, 44}, { 4, 128}, 135, {{0, 32}, {8, 68}, {0, 127}},  nowhere},
    {17, 13, {186,   1,  5}, { 2, 129}, 135, {{3, 52}, {7, 68}, {2, 129}},  nowhere},
    {18, 12, {116,   6,  2}, { 1, 130}, 135, {{2, 36}, {8, 78}, {8, 106}},  {21, 28}},
    {19, 14, {139,  22, 30}, { 3, 129}, 135, {{6, 20}, {1, 74}, {7, 125}},  {47, 47}},
    {20, 14, { 40, 159, 16}, { 3, 110}, 119, {{8, 47}, {4, 91}, {4, 105}},  {41, 41}},
    {21, 14, {157,   0, 14}, { 2, 129}, 135, {{1, 53}, {7, 86}, {8, 123}},  nowhere},
    {22, 14, {121,   2, 55}, { 3, 130}, 135, {{4, 35}, {6, 73}, {5, 122}},  {41, 41}},
    {23, 13, {122,  18, 16}, { 1, 113}, 121, {{8, 36}, {8, 62}, {7, 84}},   {77, 77}},
    {24, 12, {201,  37, 10}, { 3, 132}, 137, {{0, 15}, {7, 59}, {4, 125}},  {95, 98}},
    {25, 13, {191,  49, 28}, { 3, 127}, 133, {{3, 55}, {4, 98}, {5, 120}},  {19, 19}},
    {26, 11, {166,  15, 25}, { 2, 132}, 137, {{1, 46}, {4, 78}, {4, 113}},  {93, 95}},
    {27, 14, {165, 221, 31}, { 4, 110}, 115, {{4, 18}, {5, 47}, {4, 85}},   {7, 7}},
    {28, 14, {161,  19,  8}, { 1, 137}, 142, {{7, 40}, {8, 80}, {7, 136}},  {131, 131}},
    {29, 14, {190,   4,  1}, { 1, 129}, 135, {{1, 19}, {4, 69}, {1, 104}},  nowhere},
    {30, 10, {155,   4, 25}, { 1, 120}, 126, {{2, 23}, {7, 46}, {6, 105}},  {29, 29}},
    {31, 14, {137,  23, 11}, { 2, 128}, 133, {{8, 36}, {1, 81}, {8, 123}},  {48, 48}},
    {32, 13, {153,  58, 15}, { 2, 127}, 134, {{5, 45}, {2, 59}, {5, 118}},  {50, 62}},
    {33, 13, {159,  32,  8}, { 2, 134}, 140, {{5, 69}, {8, 91}, {3, 109}},  {59, 59}},
    {34, 11, {145,  23, 40}, { 3, 146}, 151, {{4, 76}, {0, 112}, {8, 145}}, {72, 72}},
    {35, 14, {123,  30, 36}, { 3, 122}, 127, {{2, 21}, {8, 82}, {7, 117}},  {3, 8}},
};
// clang-format on

level_grid grid_of(int level) {
    return level_grid{all_levels.at(level - 1)};
}

class every_level : public testing::TestWithParam<int> {
protected:
    // Members are initialised from top to bottom, so this one has to stay above the two that are
    // derived from it.
    int level = GetParam();
    design expected = designs[level - 1];
    level_grid grid = grid_of(level);
};

TEST_P(every_level, has_its_figures_and_its_diamonds) {
    // The speeds in the table are those for a screen 1080 pixels high.
    EXPECT_EQ(get_speed(expected.level, 1080), expected.speed);
    EXPECT_EQ((std::array{grid.all(cell::solid).size(), grid.all(cell::one_hit).size(),
                          grid.all(cell::two_hit).size()}),
              expected.blocks);
    EXPECT_EQ(grid.lowest_row(), expected.placed.first);
    EXPECT_EQ(grid.highest_row(), expected.placed.last);
    EXPECT_EQ(grid.finish_row(), expected.finish_row);
    EXPECT_TRUE(std::ranges::equal(grid.all(cell::diamond), expected.diamonds));
}

TEST_P(every_level, blocks_every_lane_somewhere_and_hides_no_dead_end) {
    // The bound is the number of rows from the lowest placed to the highest, both included: 99 -
    // 15 + 1 = 85 for level 1. A rest of that length would mean that nothing ever forced a move.
    EXPECT_LT(longest_rest(grid).rows, grid.highest_row() - grid.lowest_row() + 1);
    EXPECT_EQ(blind_alleys(grid, level).size(), 0);
}

TEST_P(every_level, forces_its_first_shot_where_it_means_to) {
    // Solved without shooting. Where a shot is forced the solver has to fail, and the row it got
    // to shows where: 40 for level 2, anything from 86 to 90 for level 3.
    const solution run = solve(grid, level, unarmed);
    EXPECT_EQ(run.taps.has_value(), expected.first_forced_shot.last == 0);
    // This is checked for levels marked nowhere as well, where a solved run has to report row 0.
    EXPECT_TRUE(expected.first_forced_shot.contain(run.last_row)) << run.last_row;
}

TEST_P(every_level, has_a_gold_run_at_a_fair_pace_that_the_real_game_confirms) {
    // Level 1 has to allow a pace of 15, the others one of 10. A missing solution becomes an empty
    // route, which the next line turns into a failure before anything is replayed.
    const route taps = solve(grid, level, gold_at(level == 1 ? 15 : 10)).taps.value_or(route{});
    ASSERT_FALSE(taps.empty());
    // One wide screen and one of 4:3, so that a route has to hold whatever the shape and the pixel
    // size.
    for (const extent screen : {extent{1920, 1080}, extent{1024, 768}}) {
        EXPECT_TRUE(real_game_gives_gold(all_levels.at(level - 1), level, screen, taps))
            << screen.height;
    }
}

// Range leaves out its end, hence the + 1. Each case is named after its level number.
INSTANTIATE_TEST_SUITE_P(levels, every_level, testing::Range(1, num_levels + 1),
                         testing::PrintToStringParamName());

TEST(levels, some_need_no_shots_but_those_of_one_place) {
    const struct {
        int level;
        std::vector<place> shot;
    } cases[] = {
        {24, {{1, 96}, {1, 98}}},
        {26, {{4, 93}, {4, 94}, {4, 95}}},
        {28, {{8, 131}}},
        {30, {{6, 29}}},
    };
    // Clears the listed cells and solves the level without shooting. As the suite shows that the
    // same levels cannot be passed unarmed as they stand, success here means that these cells
    // alone force the shots.
    for (const auto& c : cases) {
        level_grid grid = grid_of(c.level);
        for (const auto& [lane, row] : c.shot) {
            // Guards the list against a level that has been edited: clearing a solid or an empty
            // cell would prove nothing about shots.
            EXPECT_TRUE(is_breakable(grid.at(lane, row))) << c.level;
            grid.set(lane, row, cell::empty);
        }
        EXPECT_TRUE(solve(grid, c.level, unarmed).taps) << c.level;
    }
}

TEST(levels, levels_21_and_29_can_be_passed_at_a_fair_pace_without_a_shot) {
    for (const int level : {21, 29}) {
        EXPECT_TRUE(solve(grid_of(level), level, {.pace = 10, .slack = 1}).taps) << level;
    }
}

TEST(levels, what_closes_the_field_or_cannot_be_shot_stands_only_where_it_is_meant_to) {
    const struct {
        std::string_view motif;
        std::size_t total;
        std::vector<int> levels;
    } cases[] = {
        {"barriers", 25, {2, 5, 9, 10, 11, 12, 14, 19, 20, 24, 26, 27, 32, 34}},
        {"rows with one free cell", 15, {2, 3, 15, 24, 26, 33}},
        {"rows of eight solids", 9, {24, 26}},
        {"walls", 36, {2, 3, 8, 9, 11, 13, 15, 23, 25, 27, 32, 33}},
        {"breakables on a solid", 26, {2, 3, 4, 9, 10, 13, 15, 25, 27, 32}},
        {"breakables resting on a solid", 61, {2, 3, 4, 9, 10, 13, 15, 25, 27, 32}},
    };
    // Counts each motif over all levels. The total catches one more or one fewer in a level that
    // already has some; the list catches one that turns up in a new level.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.motif);
        const auto counted = std::ranges::find(motifs(), c.motif, &motif::name);
        // A motif whose name is not found has to stop the test here, before the iterator is used.
        ASSERT_NE(counted, motifs().end());

        std::size_t total = 0;
        std::vector<int> levels;
        for (int level = 1; level <= num_levels; ++level) {
            const std::size_t count = counted->find(grid_of(level)).size();
            total += count;
            // Listed once however many it has, and by rising number, which is the order the
            // expected list needs.
            if (count > 0) levels.push_back(level);
        }
        EXPECT_EQ(total, c.total);
        EXPECT_EQ(levels, c.levels);
    }
}

} // namespace
} // namespace kalombra
