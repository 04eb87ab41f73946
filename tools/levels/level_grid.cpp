/*
 * Converts a level between a list of placements and a full grid of cells, and answers questions
 * about its rows and stacks. The order of cell_of_kind serves both directions: the constructor
 * looks a kind up in it, and placements() turns a cell back into its index there. Rows count from
 * 1 but are stored from 0.
 */
#include "tools/levels/level_grid.h"

#include <algorithm>

namespace kalombra {
namespace {

// In the order of `object_kind`.
constexpr std::array cell_of_kind{cell::solid, cell::one_hit, cell::two_hit, cell::diamond};

} // namespace

// Both set() and the table lookup check their ranges, so a placement outside the level throws.
level_grid::level_grid(const level_layout& layout) : level_grid{layout.finish_row} {
    for (const auto& [lane, row, kind] : layout.placements) {
        set(lane, row, cell_of_kind.at(static_cast<std::size_t>(kind)));
    }
}

int level_grid::count_in_row(int row, cell c) const {
    return static_cast<int>(std::ranges::count(rows.at(row - 1), c));
}

int level_grid::blocks_in_row(int row) const {
    return static_cast<int>(std::ranges::count_if(rows.at(row - 1), is_block));
}

// In an empty level this stops at the finish row, and highest_row() stops at row 1.
int level_grid::lowest_row() const {
    int row = 1;
    while (row < finish_row() && is_empty_row(row)) ++row;
    return row;
}

int level_grid::highest_row() const {
    int row = finish_row();
    while (row > 1 && is_empty_row(row)) --row;
    return row;
}

std::vector<place> level_grid::all(cell c) const {
    return where([&](int lane, int row) { return at(lane, row) == c; });
}

// The walk down ends at row 0 at the latest, where at() gives empty. With a solid in row 5,
// breakables in rows 6 and 7 both rest on it.
bool level_grid::rests_on_solid(int lane, int row) const {
    if (!is_breakable(at(lane, row))) return false;
    while (is_breakable(at(lane, row))) --row;
    return at(lane, row) == cell::solid;
}

std::vector<placement> level_grid::placements() const {
    std::vector<placement> list;
    for (int row = finish_row(); row >= 1; --row) {
        for (int lane = 0; lane < num_lanes; ++lane) {
            if (at(lane, row) == cell::empty) continue;
            const auto kind = std::ranges::find(cell_of_kind, at(lane, row)) - cell_of_kind.begin();
            list.push_back({lane, row, static_cast<object_kind>(kind)});
        }
    }
    return list;
}

level_grid::row_of_cells level_grid::empty_row() {
    row_of_cells row{};
    row.fill(cell::empty);
    return row;
}

} // namespace kalombra
