#pragma once

namespace kalombra {

/// A countdown in frames. Started at n in one frame, it expires n frames later.
class frame_timer {
public:
    void start(int frames) { frames_left = frames; }
    bool is_running() const { return frames_left > 0; }

    /// Counts a frame off, and tells whether that was the last.
    bool tick() { return is_running() && --frames_left == 0; }

private:
    int frames_left = 0;
};

} // namespace kalombra
