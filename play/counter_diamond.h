#pragma once

#include "platform/canvas.h"
#include "play/run_state.h"

namespace kalombra {

/// The tally of the run's diamonds: three square cells along the top of the left side margin.
class counter_diamond {
public:
    explicit counter_diamond(const run_state& run);

    void draw(canvas& target, const run_state& run) const;

private:
    double width;
    double height;
};

} // namespace kalombra
