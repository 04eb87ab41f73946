#pragma once

#include <chrono>
#include <cstdint>

namespace kalombra {

inline constexpr int frames_per_second = 60;

/// Tells when frames are due, whatever the display's own rate. Every frame's time is counted from
/// the start, so waking late does not add up to a drift.
class frame_clock {
public:
    using time_point = std::chrono::steady_clock::time_point;

    explicit frame_clock(time_point first_frame) : start{first_frame} {}

    time_point next_frame_time() const;

    /// How many frames to run now. After a stall that is only a few, and the rest are dropped:
    /// running them all would fast-forward the player into a block.
    int take_due_frames(time_point now);

private:
    using frames = std::chrono::duration<std::int64_t, std::ratio<1, frames_per_second>>;

    time_point start;
    frames taken{0};
};

} // namespace kalombra
