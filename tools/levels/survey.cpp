/*
 * Judges a level by its grid. One answer comes from solving again and again while blocks are
 * cleared, one from a backward pass over the frames, which tells how far luck can lead, joined to
 * a forward pass over what can be reached, and one from a plain scan. Blocks are cleared in
 * copies, so the caller's grid stays as it was.
 */
#include "tools/levels/survey.h"

#include "tools/levels/fall.h"
#include "tools/levels/solver.h"

#include <algorithm>

namespace kalombra {
namespace {

/// Tells whether there was anything to shoot.
bool shoot_away_up_to(level_grid& grid, int last_row) {
    // Collected before anything is cleared, so each block is judged by the grid as it was on
    // entry.
    const std::vector<place> targets = grid.where([&](int lane, int row) {
        return row <= last_row && is_breakable(grid.at(lane, row)) &&
               !grid.rests_on_solid(lane, row);
    });
    for (const auto& [lane, row] : targets) grid.set(lane, row, cell::empty);
    return !targets.empty();
}

/// For each frame and lane, the frame in which the luckiest run from there ends; for a run that
/// reaches the finish, the number of frames.
using outlook = std::vector<std::array<int, num_lanes>>;

int best_within_a_step(const std::array<int, num_lanes>& lanes, int lane) {
    return std::max(
        {lanes[std::max(lane - 1, 0)], lanes[lane], lanes[std::min(lane + 1, num_lanes - 1)]});
}

// Works backwards, as each frame needs the results of the one after it. With 100 frames, a hit in
// frame 40 stores 40, and a free lane in frame 39 takes the best of itself and its neighbours in
// frame 40.
outlook outlook_of(const level_grid& grid, const fall& rows) {
    const int frames = rows.frame_at(grid.finish_row(), fall::level_with_player);
    outlook ends(frames);
    ends.back().fill(frames);
    for (int frame = frames - 2; frame >= 0; --frame) {
        for (int lane = 0; lane < num_lanes; ++lane) {
            const auto hits = [&](int row) {
                return is_block(grid.at(lane, row)) && rows.touches(row, frame);
            };
            const int row = rows.lowest_row_ahead(frame);
            ends[frame][lane] =
                hits(row) || hits(row + 1) ? frame : best_within_a_step(ends[frame + 1], lane);
        }
    }
    return ends;
}

} // namespace

// If nothing is left to shoot, the list still ends with the row in which that run failed.
std::vector<int> forced_shot_rows(level_grid grid, int level) {
    std::vector<int> forced;
    for (;;) {
        const solution run = solve(grid, level, unarmed);
        if (run.taps) return forced;
        forced.push_back(run.last_row);
        if (!shoot_away_up_to(grid, run.last_row)) return forced;
    }
}

std::vector<place> blind_alleys(const level_grid& grid, int level) {
    level_grid shot_clear = grid;
    shoot_away_up_to(shot_clear, grid.finish_row());
    const fall rows{level};
    const outlook ends = outlook_of(shot_clear, rows);
    const auto frames = static_cast<int>(ends.size());

    std::vector<place> alleys;
    std::array<int, num_lanes> on_course{}; // 1 where a run that can still finish may be
    on_course[start_lane] = 1;
    for (int frame = 0; frame + 1 < frames; ++frame) {
        const std::array<int, num_lanes> before = on_course;
        for (int lane = 0; lane < num_lanes; ++lane) {
            const bool can_enter = best_within_a_step(before, lane) == 1;
            const int end = ends[frame][lane];
            // A lane from which no run can finish goes off course too, so nothing is traced on
            // through it.
            on_course[lane] = can_enter && end == frames ? 1 : 0;

            const int fatal_row = rows.highest_row_at(fall::contact_begins, end);
            const place here{lane, rows.highest_row_at(fall::contact_begins, frame)};
            // Frames that share a row give one entry.
            if (can_enter && end < frames && rows.depth(fatal_row, frame) < 0 &&
                std::ranges::find(alleys, here) == alleys.end()) {
                alleys.push_back(here);
            }
        }
    }
    return alleys;
}

rest longest_rest(const level_grid& grid) {
    rest longest;
    for (int lane = 0; lane < num_lanes; ++lane) {
        int free_rows = 0;
        for (int row = grid.lowest_row(); row <= grid.highest_row(); ++row) {
            free_rows = is_block(grid.at(lane, row)) ? 0 : free_rows + 1;
            // Only a longer stretch replaces the old one, so the first of equals stays. Three free
            // rows up to row 7 give a first row of 5.
            if (free_rows > longest.rows) longest = {lane, row - free_rows + 1, free_rows};
        }
    }
    return longest;
}

} // namespace kalombra
