/*
 * Counts frames from a fixed start.
 */
#include "platform/frame_clock.h"

#include <algorithm>

namespace kalombra {

frame_clock::time_point frame_clock::next_frame_time() const {
    // Rounded up, since waking a fraction early would find no frame begun.
    return start + std::chrono::ceil<time_point::duration>(taken);
}

int frame_clock::take_due_frames(time_point now) {
    constexpr frames longest_catch_up{3};

    const frames begun = std::chrono::floor<frames>(now - start) + frames{1};
    const frames due = begun - taken;
    // Dropped frames count too: with 10 begun and 4 taken, 3 run.
    taken = begun;
    return static_cast<int>(std::min(due, longest_catch_up).count());
}

} // namespace kalombra
