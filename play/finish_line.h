#pragma once

#include "platform/canvas.h"
#include "play/run_state.h"

#include <memory>

namespace kalombra {

/// The band that closes a level. How far it has fallen is the run's percentage.
class finish_line {
public:
    finish_line(int finish_row, const run_state& run, canvas& graphics);

    void update(run_state& run) const;
    void move() { y += speed; }
    void stop() { speed = 0; }

    void draw_band(canvas& target, const run_state& run) const;
    void draw_readout(const run_state& run) const;

    bool has_passed(point p) const { return p.y < y; }

private:
    double start_y;
    double y;
    double speed;
    std::unique_ptr<font> readout_font;
};

} // namespace kalombra
