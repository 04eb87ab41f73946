#include "tools/levels/solver.h"

#include "platform/frame_clock.h"
#include "tools/levels/fall.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace kalombra {
namespace {

/// A moment at which the player is alive and free to tap.
struct position {
    int frame = 0;
    int lane = start_lane;
    int diamonds = 0;

    // Shots always meet the lowest block, so one number tells all the damage in a lane: twice the
    // row up to which it is cleared, less one while a two-hit there has only been cracked.
    std::array<std::int16_t, num_lanes> damage{};

    bool has_cleared(int in_lane, int row) const { return damage[in_lane] >= 2 * row; }

    bool is_no_better_than(const position& other) const {
        return diamonds <= other.diamonds &&
               std::ranges::equal(damage, other.damage, std::less_equal{});
    }
};

/// Depth first, and waiting before tapping: a route has no tap that it could do without.
class search {
public:
    search(const level_grid& layout, int level, const play_style& how)
        : grid{layout},
          rows{level},
          style{how},
          wanted{style.takes_diamonds ? grid.all(cell::diamond) : std::vector<place>{}},
          last_frame{rows.frame_at(grid.highest_row(), fall::contact_ends + 1) + style.slack},
          dead_ends(last_frame + 1) {}

    solution run() {
        if (!can_finish_from({})) {
            return {std::nullopt, rows.highest_row_at(fall::contact_begins, farthest_frame)};
        }
        std::ranges::reverse(taps);
        return {taps};
    }

private:
    bool can_finish_from(position now) {
        if (has_missed_a_diamond(now)) return false;
        if (now.frame > last_frame) return true;
        farthest_frame = std::max(farthest_frame, now.frame + style.slack);

        forget_passed_damage(now);
        std::vector<position>& failed = dead_ends[now.frame][now.lane];
        const auto covers_now = [&](const position& old) { return now.is_no_better_than(old); };
        if (std::ranges::any_of(failed, covers_now)) return false;

        if (position next = now; stay(next, now.frame - style.slack, 1) && can_finish_from(next)) {
            return true;
        }
        for (const gesture what : {gesture::left, gesture::right, gesture::shoot}) {
            if (position next = now; perform(what, next) && can_finish_from(next)) {
                taps.push_back({now.frame, what});
                return true;
            }
        }

        std::erase_if(failed, [&](const position& old) { return old.is_no_better_than(now); });
        failed.push_back(now);
        return false;
    }

    bool perform(gesture what, position& now) const {
        const int earliest = now.frame - style.slack;
        const int latest = now.frame + style.slack;
        if (earliest < 0) return false;
        if (what == gesture::shoot) return shoot(now) && stay(now, earliest, style.pace);

        // While the tap may or may not have come, both lanes must be safe.
        if (!is_safe(now, now.frame, latest)) return false;
        now.lane = lane_after(what, now.lane);
        return now.lane >= 0 && now.lane < num_lanes && is_safe(now, earliest, now.frame) &&
               stay(now, latest, style.pace);
    }

    bool shoot(position& now) const {
        if (!style.shoots) return false;
        const int highest_in_sight = rows.highest_row_at(1, now.frame - style.slack);
        for (int row = rows.lowest_row_ahead(now.frame); row <= highest_in_sight; ++row) {
            if (!stands(now, row)) continue;

            // A block tests the player before it tests the bullet, and the bullet needs a frame.
            const cell target = grid.at(now.lane, row);
            const bool in_time =
                rows.depth(row, now.frame + style.slack + 1) < fall::contact_begins;
            if (!is_breakable(target) || !in_time) return false;

            const bool only_cracks = target == cell::two_hit && now.damage[now.lane] < 2 * row - 1;
            now.damage[now.lane] = static_cast<std::int16_t>(only_cracks ? 2 * row - 1 : 2 * row);
            return true;
        }
        return false;
    }

    // Holds the lane for some frames. A diamond counts only from `surely_here_from` until the next
    // tap could have come.
    bool stay(position& now, int surely_here_from, int frames) const {
        if (!is_safe(now, now.frame, now.frame + frames)) return false;
        now.frame += frames;
        for (int frame = surely_here_from; frame < now.frame - style.slack; ++frame) {
            const place* next = next_diamond(now);
            if (next && next->lane == now.lane && rows.picks_up(next->row, frame)) ++now.diamonds;
        }
        return true;
    }

    bool is_safe(const position& now, int from_frame, int before_frame) const {
        if (from_frame >= before_frame) return true;
        const int highest = rows.highest_row_at(fall::contact_begins, before_frame - 1);
        for (int row = rows.lowest_row_ahead(from_frame); row <= highest; ++row) {
            if (stands(now, row)) return false;
        }
        return true;
    }

    bool stands(const position& now, int row) const {
        return is_block(grid.at(now.lane, row)) && !now.has_cleared(now.lane, row);
    }

    const place* next_diamond(const position& now) const {
        return now.diamonds < std::ssize(wanted) ? &wanted[now.diamonds] : nullptr;
    }

    bool has_missed_a_diamond(const position& now) const {
        const place* next = next_diamond(now);
        return next != nullptr && next->row < rows.lowest_row_ahead(now.frame - style.slack);
    }

    // Positions that differ only in what has gone by are the same position.
    void forget_passed_damage(position& now) const {
        const int lowest_row = rows.lowest_row_ahead(now.frame - style.slack);
        for (std::int16_t& in_lane : now.damage) {
            if (in_lane < 2 * lowest_row - 1) in_lane = 0;
        }
    }

    const level_grid& grid;
    fall rows;
    play_style style;
    std::vector<place> wanted;
    int last_frame;
    std::vector<std::array<std::vector<position>, num_lanes>> dead_ends; // by frame and lane
    int farthest_frame = 0;
    route taps;
};

} // namespace

solution solve(const level_grid& grid, int level, const play_style& style) {
    return search{grid, level, style}.run();
}

std::optional<gold_run> slowest_gold_run(const level_grid& grid, int level) {
    // Any closer, and two taps that are each a frame off could fall into the same frame.
    constexpr int fastest_pace = 3;

    // From the slow end, because a search that fails is cheap there and dear at a fast pace.
    for (int pace = frames_per_second; pace >= fastest_pace; --pace) {
        if (auto found = solve(grid, level, gold_at(pace)).taps) return gold_run{pace, *found};
    }
    return std::nullopt;
}

} // namespace kalombra
