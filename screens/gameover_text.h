#pragma once

#include "platform/canvas.h"
#include "play/run_state.h"

#include <memory>

namespace kalombra {

enum class verdict { fail, finished, gold };

/// The verdict, which slides down to the middle of the screen. It judges the run as it ended, not
/// the level's saved best.
class gameover_text {
public:
    gameover_text(canvas& graphics, extent screen_size, const run_state& run);

    void update();
    void draw() const;

    colour ink() const;

    const verdict type;

private:
    point position;
    double resting_y;
    double y_speed;
    std::unique_ptr<font> lettering;
};

} // namespace kalombra
