// The level designer's tool.
//
//     level_tool check LEVEL.txt...          figures, forced shots and the proof of a gold run
//     level_tool draw LEVEL.txt PICTURE.svg  the level, with its gold run
//     level_tool census LEVEL.txt...         the motifs of all these levels together

#include "platform/whole_file.h"
#include "tools/levels/census.h"
#include "tools/levels/level_picture.h"
#include "tools/levels/level_text.h"
#include "tools/levels/replay.h"
#include "tools/levels/solver.h"
#include "tools/levels/survey.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <stdexcept>

namespace kalombra {
namespace {

using arguments = std::span<const std::string>;

// Starts a line of the report and leaves the value to the caller. The width of 32 holds for the
// name only, while std::left stays set on std::cout.
std::ostream& entry(const std::string& name) {
    return std::cout << "  " << std::left << std::setw(32) << name;
}

// The count is always printed, but the places only if there are at most 20: 21 places appear as a
// bare 21.
void print_places(const std::vector<place>& places) {
    constexpr std::size_t most_worth_listing = 20;
    std::cout << places.size();
    if (places.size() <= most_worth_listing) {
        for (const auto& [lane, row] : places) std::cout << " (" << lane << ", " << row << ')';
    }
    std::cout << '\n';
}

void print_rows(const std::vector<int>& rows) {
    for (const int row : rows) std::cout << row << ' ';
    std::cout << (rows.empty() ? "none\n" : "\n");
}

void print_figures(const level_grid& grid) {
    entry("placements") << grid.placements().size() << " in rows " << grid.lowest_row() << " to "
                        << grid.highest_row() << ", finish at " << grid.finish_row() << '\n';
    for (const auto& [name, find] : motifs()) {
        const std::vector<place> found = find(grid);
        // Motifs that the level lacks get no line at all.
        if (found.empty()) continue;
        entry(name);
        print_places(found);
    }
    for (const auto& [length, rows] : pauses(grid)) {
        entry("pauses of " + std::to_string(length)) << rows.size() << ", from rows ";
        print_rows(rows);
    }
}

void print_survey(const level_grid& grid, int level) {
    entry("unarmed runs end in rows");
    print_rows(forced_shot_rows(grid, level));
    entry("blind alleys");
    print_places(blind_alleys(grid, level));
    const rest longest = longest_rest(grid);
    entry("longest rest") << longest.rows << " rows in lane " << longest.lane << ", from row "
                          << longest.first_row << '\n';
}

/// Tells whether the level is fair and proven.
bool print_proof(const level_grid& grid, int level) {
    // A failure here is reported but does not return, so that the search below can still tell at
    // which faster pace gold is possible. std::endl flushes the line before that search, which can
    // take long.
    if (const solution fair = solve(grid, level, gold_at(fair_pace)); !fair.taps) {
        entry("TOO HARD") << "with taps " << fair_pace << " frames apart, gold runs end by row "
                          << fair.last_row << std::endl;
    }
    // Paces are tried from the widest gap between taps down to 3 frames, so the first one that
    // works is the slowest.
    const std::optional<gold_run> gold = slowest_gold_run(grid, level);
    if (!gold) {
        entry("NO GOLD RUN") << "at any pace\n";
        return false;
    }
    entry("slowest gold run") << "taps " << gold->pace << " frames apart: " << gold->taps.size()
                              << " taps, of which "
                              << std::ranges::count(gold->taps, gesture::shoot, &tap::what)
                              << " shots\n";

    // The same placements and finish row that compile_levels writes into its tables, so the replay
    // gets the level in the form that the game is built with.
    const std::vector<placement> placements = grid.placements();
    const bool proven =
        real_game_gives_gold({placements, grid.finish_row()}, level, {1920, 1080}, gold->taps);
    entry("in the real game") << (proven ? "GOLD!" : "IT FAILS") << '\n';
    // Both are needed: a run that the game confirms still fails the level if its taps have to come
    // faster than fair_pace.
    return proven && gold->pace >= fair_pace;
}

bool check(arguments files) {
    bool all_proven = true;
    for (const std::string& file : files) {
        const level_grid grid = read_level(file);
        // The number comes from the file's name and decides the speed, so a copy under another
        // level's name is judged at that level's speed.
        const int level = level_number(file);
        std::cout << "level " << level << ", places as (lane, row)\n";
        print_figures(grid);
        print_survey(grid, level);
        // There is no early return, so a level that fails does not keep the later ones from being
        // reported. A file that cannot be read or parsed does end the loop, by throwing.
        if (!print_proof(grid, level)) all_proven = false;
    }
    return all_proven;
}

void draw(const std::string& file, const std::string& output) {
    const level_grid grid = read_level(file);
    const int level = level_number(file);
    // Without a gold run the route is empty, and level_picture() then draws the level alone.
    const route taps = slowest_gold_run(grid, level).value_or(gold_run{}).taps;
    if (!replace_whole_file(output, level_picture(grid, level, taps))) {
        throw std::runtime_error{output + ": cannot be written"};
    }
}

using count_by_level = std::map<int, std::size_t>;

// Takes a copy because it drops the zeros, which would otherwise be counted as levels. Counts of 2
// in level 1, 0 in level 2 and 3 in level 5 print as "5 in 2 levels: 1x2 5x3".
void print_total(const std::string& name, count_by_level counts) {
    std::erase_if(counts, [](const auto& level_and_count) { return level_and_count.second == 0; });
    std::size_t total = 0;
    for (const auto& [level, count] : counts) total += count;
    entry(name) << total << " in " << counts.size() << " levels:";
    for (const auto& [level, count] : counts) std::cout << ' ' << level << 'x' << count;
    std::cout << '\n';
}

// Gathers the counts of all files before it prints, since each total needs every level.
void census(arguments files) {
    count_by_level placements;
    std::map<std::string, count_by_level> by_motif;
    count_by_level all_pauses;
    std::map<int, count_by_level> pauses_by_length;
    for (const std::string& file : files) {
        const level_grid grid = read_level(file);
        const int level = level_number(file);
        placements[level] = grid.placements().size();
        for (const auto& [name, find] : motifs()) by_motif[name][level] = find(grid).size();
        for (const auto& [length, rows] : pauses(grid)) {
            // Added up, because pauses() has one entry for each length: a level with four pauses
            // of 2 rows and one of 5 rows gets 4 + 1 = 5.
            all_pauses[level] += rows.size();
            pauses_by_length[length][level] = rows.size();
        }
    }

    std::cout << "totals, and their shares as LEVELxCOUNT\n";
    print_total("placements", placements);
    // Goes by motifs() and not by the map, which would sort the motifs by name.
    for (const motif& each : motifs()) print_total(each.name, by_motif[each.name]);
    print_total("pauses", all_pauses);
    for (const auto& [length, counts] : pauses_by_length) {
        print_total("pauses of " + std::to_string(length), counts);
    }
}

// The number of words is tested before words[0] is read, so an empty command line ends in the
// usage error. A false can only come from check, as draw and census report failure by throwing.
bool run_command(arguments words) {
    if (words.size() >= 2 && words[0] == "check") return check(words.subspan(1));
    if (words.size() == 3 && words[0] == "draw") {
        draw(words[1], words[2]);
    } else if (words.size() >= 2 && words[0] == "census") {
        census(words.subspan(1));
    } else {
        throw std::runtime_error{"usage: level_tool check LEVEL.txt... | draw LEVEL.txt "
                                 "PICTURE.svg | census LEVEL.txt..."};
    }
    return true;
}

} // namespace
} // namespace kalombra

int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    // An unproven level gives a failing exit status just as an error does, but without a message
    // on std::cerr.
    return kalombra::run_command(words) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
