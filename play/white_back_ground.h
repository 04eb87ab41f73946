#pragma once

#include "platform/canvas.h"
#include "play/run_state.h"

namespace kalombra {

/// The play field. Once the run is over it widens until it fills the screen.
class white_back_ground {
public:
    explicit white_back_ground(const run_state& run) : area{run.play_field()} {}

    void update(const run_state& run);
    void draw(canvas& target) const;

    bool has_passed_left_edge() const { return area.x1 < 0; }

private:
    box area;
};

} // namespace kalombra
