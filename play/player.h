#pragma once

#include "platform/canvas.h"
#include "platform/frame_timer.h"
#include "play/bullet.h"
#include "play/finish_line.h"
#include "play/game_context.h"

#include <vector>

namespace kalombra {

/// The triangle. It changes lanes and shoots, and it ends the run in one of two ways: half a second
/// after a block has hit it, or by flying out over the top once the finish line has passed.
class player {
public:
    explicit player(game_context& shared);

    void tick_death_timer();
    void pointer_pressed(point at, std::vector<bullet>& bullets);
    void update(const finish_line* finish);
    void move() { position.y -= rise_speed; }
    void draw(canvas& target) const;

    /// Called in every frame in which a block touches the player.
    void take_hit();

    /// Whether a block's box holds the triangle's middle or one of its feet. The tip does not
    /// count, so a near miss is a miss.
    bool check_triangle_collision(const box& area) const;

    /// Whether a diamond's box holds the triangle's tip or one of its feet.
    bool check_triangle_collision_diamond(const box& area) const;

    bool has_flown_out() const { return position.y < 0; }

private:
    void change_lane(int step);
    void end_run(int percentage);
    triangle vertices_at_position() const;
    bool has_a_foot_in(const box& area) const;

    game_context& context;
    const run_state& run;
    int current_lane_position = start_lane;
    point position; // halfway between the tip and the base
    double triangle_height;
    triangle vertices; // the tip, then the right and the left corner
    double rise_speed = 0;
    frame_timer death_timer;
};

} // namespace kalombra
