#pragma once

#include "play/level_layout.h"

#include <array>
#include <string>
#include <vector>

namespace kalombra {

/// What stands in one lane of one row, by the character that shows it in a level's file.
enum class cell : char { empty = '.', solid = '#', one_hit = '1', two_hit = '2', diamond = '*' };

constexpr bool is_breakable(cell c) {
    return c == cell::one_hit || c == cell::two_hit;
}
constexpr bool is_block(cell c) {
    return c == cell::solid || is_breakable(c);
}

struct place {
    int lane = 0;
    int row = 0;

    bool operator==(const place&) const = default;
};

/// A level as its designer sees it: rows of nine cells, from 1 up to the finish row.
class level_grid {
public:
    explicit level_grid(int finish) : rows(finish, empty_row()) {}
    explicit level_grid(const level_layout& layout);

    int finish_row() const { return static_cast<int>(rows.size()); }

    /// Everything outside the level is empty.
    cell at(int lane, int row) const {
        const bool inside = lane >= 0 && lane < num_lanes && row >= 1 && row <= finish_row();
        return inside ? rows[row - 1][lane] : cell::empty;
    }
    void set(int lane, int row, cell c) { rows.at(row - 1).at(lane) = c; }

    int count_in_row(int row, cell c) const;
    int blocks_in_row(int row) const;
    bool is_empty_row(int row) const { return count_in_row(row, cell::empty) == num_lanes; }
    int lowest_row() const;
    int highest_row() const;

    /// The places of all cells that pass the test, the first to arrive first.
    template <typename test>
    std::vector<place> where(test passes) const {
        std::vector<place> found;
        for (int row = 1; row <= finish_row(); ++row) {
            for (int lane = 0; lane < num_lanes; ++lane) {
                if (passes(lane, row)) found.push_back({lane, row});
            }
        }
        return found;
    }
    std::vector<place> all(cell c) const;

    /// A breakable on a solid, or on a stack of breakables on one, cannot be shot in time.
    bool rests_on_solid(int lane, int row) const;

    /// In the order of a `level_layout`.
    std::vector<placement> placements() const;

private:
    using row_of_cells = std::array<cell, num_lanes>;
    static row_of_cells empty_row();

    std::vector<row_of_cells> rows;
};

} // namespace kalombra
