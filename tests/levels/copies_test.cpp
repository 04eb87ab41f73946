/*
 * Checks that stretches of rows reused from an earlier design still match their source. Each entry
 * of the table names a stretch, where it came from and the cells that differ on purpose. The test
 * writes those differences into a grid of the source and then compares the two row by row, so an
 * edit to either level that is not in the table fails.
 */
#include "levels/all_levels.h"
#include "tools/levels/level_grid.h"

#include <gtest/gtest.h>

namespace kalombra {
namespace {

using enum cell;

struct change {
    int lane;
    int row; // of the copy
    cell to;
};

struct copy {
    int level;
    int first_row;
    int last_row;
    int source_level;
    // Row of the copy minus row of the source: with -17, row 72 of level 24 is compared with row
    // 72 + 17 = 89 of level 23.
    int shift;
    std::vector<change> changes{};
};

// clang-format off
const copy copies[] = {
    {24,  72,  79, 23, -17},
    {31,   2,  24, 21, -25},
    {31,  27,  42, 21, -87},
    {31,  44,  71, 13, +43, {{7, 55, empty}}},
    {31,  74, 103, 14, +13, {{2, 95, two_hit}}},
    {31, 105, 128,  4, +88},
    {32,   2,  47,  7,   0, {{5, 44, empty}, {5, 45, diamond}}},
    {33,   2,  53,  8,  -1, {{0, 26, solid}, {0, 27, empty}, {0, 28, empty}, {0, 29, empty},
                             {0, 37, empty}, {0, 38, solid}, {0, 39, empty}}},
    {33,  56,  72,  9, +38},
    {33,  74,  78,  9, +39},
    {33,  79, 114,  3,  -7, {{5, 82, two_hit}, {8, 91, diamond}, {6, 95, empty}, {6, 96, solid},
                             {7, 111, solid}, {6, 112, solid}}},
    {34,  23,  41, 30, +22},
    {34,  44,  76, 11, -49},
    {34,  79, 113, 16, -15},
    {35,  70, 122,  9,   0, {{3, 70, two_hit}, {5, 70, two_hit}, {7, 70, two_hit},
                             {4, 71, two_hit}, {6, 71, two_hit}, {8, 71, two_hit}}},
};
// clang-format on

std::string cells_of(const level_grid& grid, int row) {
    std::string cells;
    // One character a lane, so that a mismatch is reported once for the row and not once for each
    // cell.
    for (int lane = 0; lane < num_lanes; ++lane) cells += static_cast<char>(grid.at(lane, row));
    return cells;
}

TEST(copies, a_stretch_that_returns_is_its_source_but_for_the_changes_meant) {
    for (const copy& c : copies) {
        const level_grid level{all_levels.at(c.level - 1)};
        level_grid source{all_levels.at(c.source_level - 1)};
        for (const auto& [lane, row, to] : c.changes) {
            // A listed change has to change something; an entry that the source already satisfies
            // is out of date. In level 31, row 55 with shift +43 is row 12 of level 13.
            EXPECT_NE(source.at(lane, row - c.shift), to) << "level " << c.level << ", row " << row;
            source.set(lane, row - c.shift, to);
        }
        for (int row = c.first_row; row <= c.last_row; ++row) {
            EXPECT_EQ(cells_of(level, row), cells_of(source, row - c.shift))
                << "level " << c.level << ", row " << row;
        }
    }
}

} // namespace
} // namespace kalombra
