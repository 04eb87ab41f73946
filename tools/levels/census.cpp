/*
 * Finds recurring patterns in a level grid and tells where they stand. Each pattern is a function
 * from a grid to a list of places, usually a test of one cell and its neighbours passed to
 * grid.where(). motifs() pairs these functions with their names in one table, so a new pattern
 * needs a function and an entry there. pauses() stands apart and groups stretches of empty rows by
 * length.
 */
#include "tools/levels/census.h"

#include <algorithm>

namespace kalombra {
namespace {

using places = std::vector<place>;

// The kind is a template argument so that each instance takes only the grid, as the table in
// motifs() needs.
template <cell kind>
places cells_of(const level_grid& grid) {
    return grid.all(kind);
}

// Testing for lane 0 lists a row once, and not once for each lane.
template <int blocks>
places rows_with_blocks(const level_grid& grid) {
    return grid.where(
        [&](int lane, int row) { return lane == 0 && grid.blocks_in_row(row) == blocks; });
}

// Exactly eight: the ninth cell may be anything but a solid.
places rows_of_eight_solids(const level_grid& grid) {
    return grid.where(
        [&](int lane, int row) { return lane == 0 && grid.count_in_row(row, cell::solid) == 8; });
}

/// The feet of the straight lines of at least `length` solids that move `slant` lanes a row.
places lines_of_solids(const level_grid& grid, int slant, int length) {
    return grid.where([&](int lane, int row) {
        const auto is_solid = [&](int step) {
            return grid.at(lane + step * slant, row + step) == cell::solid;
        };
        // The count stops only at a cell that is not solid, so it relies on grid.at() giving such
        // a cell beyond the grid's edges.
        int steps = 0;
        while (is_solid(steps)) ++steps;
        // Only the foot counts. A wall in rows 3 to 9 is listed at row 3; row 4 has six solids
        // from there up, but a solid below it.
        return steps >= length && !is_solid(-1);
    });
}

places walls(const level_grid& grid) {
    return lines_of_solids(grid, 0, 5);
}

// Lines that climb towards lane 0 and away from it are searched apart, then merged by row. A foot
// from which both kinds rise is listed twice.
places staircases(const level_grid& grid) {
    places feet = lines_of_solids(grid, -1, 4);
    std::ranges::copy(lines_of_solids(grid, +1, 4), std::back_inserter(feet));
    std::ranges::stable_sort(feet, {}, &place::row);
    return feet;
}

// Looks only at the cell directly below, whereas resting_breakables() leaves the decision to the
// grid.
places breakables_on_a_solid(const level_grid& grid) {
    return grid.where([&](int lane, int row) {
        return is_breakable(grid.at(lane, row)) && grid.at(lane, row - 1) == cell::solid;
    });
}

places resting_breakables(const level_grid& grid) {
    return grid.where([&](int lane, int row) { return grid.rests_on_solid(lane, row); });
}

// The gap is exactly one cell: a block in row 7 needs row 6 empty and a solid in row 5.
template <cell kind>
places one_empty_cell_above_a_solid(const level_grid& grid) {
    return grid.where([&](int lane, int row) {
        return grid.at(lane, row) == kind && grid.at(lane, row - 1) == cell::empty &&
               grid.at(lane, row - 2) == cell::solid;
    });
}

constexpr bool is_solid(cell c) {
    return c == cell::solid;
}

// Rows count upwards, so -1 tests the cell below the diamond and +1 the cell above it.
template <int rows_up, bool (*passes)(cell)>
places diamonds_with_neighbour(const level_grid& grid) {
    return grid.where([&](int lane, int row) {
        return grid.at(lane, row) == cell::diamond && passes(grid.at(lane, row + rows_up));
    });
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<motif>& motifs() {
    static const std::vector<motif> all{
        {"solids", cells_of<cell::solid>},
        {"one-hits", cells_of<cell::one_hit>},
        {"two-hits", cells_of<cell::two_hit>},
        {"diamonds", cells_of<cell::diamond>},
        {"barriers", rows_with_blocks<num_lanes>},
        {"rows with one free cell", rows_with_blocks<num_lanes - 1>},
        {"rows of eight solids", rows_of_eight_solids},
        {"walls", walls},
        {"staircases of four or more", staircases},
        {"breakables on a solid", breakables_on_a_solid},
        {"breakables resting on a solid", resting_breakables},
        {"one-hits a cell above a solid", one_empty_cell_above_a_solid<cell::one_hit>},
        {"two-hits a cell above a solid", one_empty_cell_above_a_solid<cell::two_hit>},
        {"diamonds above a breakable", diamonds_with_neighbour<-1, is_breakable>},
        {"diamonds above a solid", diamonds_with_neighbour<-1, is_solid>},
        {"diamonds below a block", diamonds_with_neighbour<+1, is_block>},
    };
    return all;
}

// Maps each length to the first rows of the pauses that long. A pause is entered when a row that
// is not empty ends it, so one that reaches the highest row is left out.
std::map<int, std::vector<int>> pauses(const level_grid& grid) {
    std::map<int, std::vector<int>> by_length;
    int length = 0;
    for (int row = grid.lowest_row(); row <= grid.highest_row(); ++row) {
        if (grid.is_empty_row(row)) {
            ++length;
        } else if (length > 0) {
            // With rows 4 and 5 empty, row 6 finds a length of 2 and enters 6 - 2 = 4.
            by_length[length].push_back(row - length);
            length = 0;
        }
    }
    return by_length;
}

} // namespace kalombra
