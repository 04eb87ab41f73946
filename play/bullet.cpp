/*
 * Sizes and draws shots, and finds the one that has struck a given area. Catching a bullet erases
 * it from the caller's vector, at most one per call, so a shot is spent on a single target.
 */
#include "play/bullet.h"

#include "play/palette.h"

#include <algorithm>

namespace kalombra {

bullet::bullet(point from, const run_state& run)
    : position{from},
      speed{run.level_speed},
      bullet_width{0.1 * run.lane_width},
      bullet_height{0.2 * run.lane_width} {}

void bullet::draw(canvas& target) const {
    target.fill_rectangle(box::around(position, {bullet_width, bullet_height}), colour_light);
}

bool catch_nearest_bullet(std::vector<bullet>& bullets, point centre, const box& area) {
    // Squares sort in the same order as the distances themselves, so no root is needed.
    const auto squared_distance = [centre](const bullet& shot) {
        const double dx = shot.centre().x - centre.x;
        const double dy = shot.centre().y - centre.y;
        return dx * dx + dy * dy;
    };
    const auto nearest = std::ranges::min_element(bullets, {}, squared_distance);
    // With no bullets the search gives end(), which must be ruled out before the shot is read.
    if (nearest == bullets.end() || !area.contains(nearest->centre())) return false;
    bullets.erase(nearest);
    return true;
}

} // namespace kalombra
