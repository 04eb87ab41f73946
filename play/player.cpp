/*
 * Moves the triangle between lanes, tests it against boxes and closes the run. Input changes
 * position at once, update then derives the corners from it and checks for the finish, and the
 * rise is applied later in move. Both endings, the death timer running out and the flight over the
 * top edge, meet in end_run, which saves the score and sets game_done.
 */
#include "play/player.h"

#include "play/level_progress.h"
#include "play/palette.h"

#include <algorithm>

namespace kalombra {
namespace {

constexpr int death_frames = 30;
constexpr double flight_speed = 7; // pixels per frame, on every screen

// In lane widths.
constexpr double height_above_bottom_edge = 2;
constexpr double triangle_size = 0.6;
constexpr double feet_above_base = 0.05;

} // namespace

// The vertices need position and triangle_height to be set first. On a screen 1080 high a lane is
// 120 wide, so the middle starts at y = 840 and the triangle is 72 high, with its tip at 804 and
// its base at 876.
player::player(game_context& shared)
    : context{shared},
      run{shared.run},
      position{run.lane_x[current_lane_position],
               run.screen_height - height_above_bottom_edge * run.lane_width},
      triangle_height{triangle_size * run.lane_width},
      vertices{vertices_at_position()} {}

void player::tick_death_timer() {
    if (death_timer.tick()) end_run(run.completion_percentage);
}

void player::pointer_pressed(point at, std::vector<bullet>& bullets) {
    if (run.game_done) return;

    const box field = run.play_field();
    const bool in_side_margin = at.x < field.x1 || at.x > field.x2;
    // While the death timer runs, lanes can no longer be changed and a press in the margin shoots,
    // as one in the field does.
    if (in_side_margin && !death_timer.is_running()) {
        change_lane(at.x < field.x1 ? -1 : +1);
    } else {
        bullets.emplace_back(position, run);
    }
}

void player::update(const finish_line* finish) {
    // The corners are refreshed only here, so collision tests must come after this call or they
    // would use the place before the last move or lane change.
    vertices = vertices_at_position();

    if (finish != nullptr && finish->has_passed(position)) {
        context.host.audio().stop_music();
        rise_speed = flight_speed;
    }
    // This holds in each frame until the screen changes. The repeated end_run writes nothing more,
    // since equal results do not beat the stored ones.
    if (has_flown_out()) {
        context.play_unless_playing(sound_effect::sound_completion);
        end_run(full_percentage);
    }
}

void player::draw(canvas& target) const {
    target.fill_triangle(vertices, colour_light);
}

void player::take_hit() {
    // Contact can last many frames, and restarting a running countdown in each of them would keep
    // putting off end_run.
    if (!death_timer.is_running()) death_timer.start(death_frames);
    if (context.sound) context.host.audio().stop_music();
    context.play_unless_playing(sound_effect::sound_game_over);
}

bool player::check_triangle_collision(const box& area) const {
    return area.contains(position) || has_a_foot_in(area);
}

bool player::check_triangle_collision_diamond(const box& area) const {
    return area.contains({vertices.x1, vertices.y1}) || has_a_foot_in(area);
}

void player::change_lane(int step) {
    current_lane_position = std::clamp(current_lane_position + step, 0, num_lanes - 1);
    position.x = run.lane_x[current_lane_position];
}

void player::end_run(int percentage) {
    file_save_score(context.save_file(), context.current_level, run.diamonds_collected, percentage);
    // Written through context because run, though the same object, is a const reference here.
    context.run.game_done = true;
}

triangle player::vertices_at_position() const {
    const box frame = box::square_around(position, triangle_height);
    return triangle::through({position.x, frame.y1}, {frame.x2, frame.y2}, {frame.x1, frame.y2});
}

bool player::has_a_foot_in(const box& area) const {
    // With lanes 120 wide the tested feet lie 6 pixels above the base, so a box that reaches only
    // the lowest 6 pixels does not touch them.
    const double raised = feet_above_base * run.lane_width;
    return area.contains({vertices.x2, vertices.y2 - raised}) ||
           area.contains({vertices.x3, vertices.y3 - raised});
}

} // namespace kalombra
