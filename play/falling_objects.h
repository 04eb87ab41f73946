#pragma once

#include "play/block.h"
#include "play/finish_line.h"
#include "play/game_context.h"

#include <memory>
#include <vector>

namespace kalombra {

/// A level in motion: all that falls together and, at a hit, stops together.
struct falling_objects {
    // The diamonds come last, so that no block is drawn over a marker.
    std::vector<std::unique_ptr<block>> blocks;
    std::unique_ptr<finish_line> finish;

    void update(encounter& scene);
    void move();
    void stop();
    void draw(canvas& target, const run_state& run) const;
};

/// Lays a level out above the field of the context's run. A level that does not exist has nothing
/// in it, not even a finish line.
falling_objects create_instances(int level, const game_context& context);

} // namespace kalombra
