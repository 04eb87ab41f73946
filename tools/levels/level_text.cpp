/*
 * Reads a level file line by line and throws at the first broken rule. next_line() leaves a line's
 * number and cells in members that the callers then test, so an error names the line read last.
 * The finish row comes first because its number fixes the size of the grid, and the other rows
 * follow downwards to row 1.
 */
#include "tools/levels/level_text.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace kalombra {
namespace {

constexpr std::string_view finish_cells = "=========";
constexpr std::string_view cell_characters = ".#12*";
constexpr int empty_rows_before_finish = 3;

class level_parser {
public:
    level_parser(std::istream& source, const std::string& source_name)
        : text{source}, name{source_name} {}

    level_grid parse() {
        level_grid grid{skip_to_finish_row()};
        for (int row = grid.finish_row() - 1; row >= 1; --row) read_row(grid, row);
        expect(!next_line(), "nothing may follow row 1");
        expect(grid.all(cell::diamond).size() == diamonds_per_level,
               "a level has exactly three diamonds");
        return grid;
    }

private:
    int skip_to_finish_row() {
        bool has_idea = false;
        while (next_line() && cells != finish_cells) has_idea = true;
        // If the file runs out, cells still holds those of the last line and the test fails. The
        // number must be positive because it becomes the size of the grid.
        expect(cells == finish_cells && number > 0, "no finish row, such as '135 ========='");
        expect(has_idea, "a level opens with a sentence on its idea");
        return number;
    }

    void read_row(level_grid& grid, int row) {
        expect(next_line() && number == row, "row " + std::to_string(row) + " must come next");
        // Has to come before the cells are set, since the conversion to cell accepts any
        // character.
        expect(cells.size() == num_lanes &&
                   cells.find_first_not_of(cell_characters) == std::string::npos,
               "a row is nine cells out of " + std::string{cell_characters});
        for (int lane = 0; lane < num_lanes; ++lane) grid.set(lane, row, cell{cells[lane]});

        expect(grid.count_in_row(row, cell::solid) < num_lanes, "nine solids close the field");
        // With the finish at 135, rows 132 to 134 must be empty, and row 131 is the highest that
        // may hold something.
        expect(row < grid.finish_row() - empty_rows_before_finish || grid.is_empty_row(row),
               "the three rows before the finish stay empty");
    }

    // Takes the next line that is not blank. Whatever follows the cells is for human readers.
    bool next_line() {
        for (std::string line; std::getline(text, line);) {
            // Blank lines count too, so that the number in an error matches the one in an editor.
            ++line_number;
            if (line.find_first_not_of(" \r") == std::string::npos) continue;
            cells.clear();
            // If the line does not begin with a number, the extraction fails and leaves number at
            // 0 and cells empty.
            std::istringstream{line} >> number >> cells;
            return true;
        }
        return false;
    }

    void expect(bool holds, const std::string& rule) const {
        if (!holds)
            throw std::runtime_error{name + ":" + std::to_string(line_number) + ": " + rule};
    }

    std::istream& text;
    // Only a reference, so the parser must not outlive the caller's string.
    const std::string& name;
    int line_number = 0;
    int number = 0;
    std::string cells;
};

} // namespace

level_grid parse_level(std::istream& text, const std::string& name) {
    return level_parser{text, name}.parse();
}

level_grid read_level(const std::filesystem::path& file) {
    std::ifstream text{file};
    if (!text) throw std::runtime_error{file.string() + ": cannot be read"};
    return parse_level(text, file.string());
}

int level_number(const std::filesystem::path& file) {
    for (int level = 1; level <= num_levels; ++level) {
        // The whole stem is compared, without folder or extension: level12 is not taken for
        // level1, and level01 matches nothing.
        if (file.stem() == "level" + std::to_string(level)) return level;
    }
    throw std::runtime_error{file.string() + ": is not named after a level, like level12.txt"};
}

} // namespace kalombra
