#pragma once

#include "play/block.h"

namespace kalombra {

/// Falls and stops with the blocks, but is picked up where they would hit, lets shots through and
/// does not drop away. While it is still above the screen, a marker shows its lane.
class diamond final : public block {
public:
    diamond(const placement& place, const run_state& run, random_source& chance);

    void update(encounter& scene) override;
    void draw(canvas& target) const override;

private:
    double marker_shown_from_y;
};

} // namespace kalombra
