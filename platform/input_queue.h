#pragma once

#include "platform/frame_input.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace kalombra {

/// A finger or the mouse: the device, and which of its fingers.
struct pointer_id {
    std::int64_t device = 0;
    std::int64_t finger = 0;

    bool operator==(const pointer_id&) const = default;
};

/// Turns events, which come whenever they like, into frames that each tell of one tap at most.
/// What does not fit into a frame waits for the next, so no tap is lost.
class input_queue {
public:
    void pointer_down(pointer_id id, point at);
    void pointer_moved(pointer_id id, point at);
    void pointer_up(pointer_id id, point at);
    void back_key_down();
    void back_key_up();

    frame_input next_frame();

private:
    enum class action { down, move, up };

    struct pointer {
        pointer_id id;
        point at;
    };

    struct pointer_event {
        action what;
        pointer who;
    };

    bool fits(const pointer_event& event, const frame_input& frame) const;
    void apply(const pointer_event& event, frame_input& frame);

    std::deque<pointer_event> waiting;
    std::vector<pointer> pointers_down; // the latest last
    int back_presses_waiting = 0;
    bool back_is_down = false;
};

} // namespace kalombra
