#pragma once

#include "platform/canvas.h"
#include "play/run_state.h"

#include <vector>

namespace kalombra {

/// A shot. It flies up as fast as the level falls, and flies on when the level is stopped.
class bullet {
public:
    bullet(point from, const run_state& run);

    void move() { position.y -= speed; }
    void draw(canvas& target) const;

    point centre() const { return position; }
    bool has_left_screen() const { return position.y < 0; }

private:
    point position;
    double speed;
    double bullet_width;
    double bullet_height;
};

/// Destroys the bullet nearest to `centre` if it lies in `area`, and tells whether it did.
bool catch_nearest_bullet(std::vector<bullet>& bullets, point centre, const box& area);

} // namespace kalombra
