#include "platform/input_queue.h"

#include <algorithm>

namespace kalombra {

void input_queue::pointer_down(pointer_id id, point at) {
    waiting.push_back({action::down, {id, at}});
}

void input_queue::pointer_moved(pointer_id id, point at) {
    waiting.push_back({action::move, {id, at}});
}

void input_queue::pointer_up(pointer_id id, point at) {
    waiting.push_back({action::up, {id, at}});
}

void input_queue::back_key_down() {
    ++back_presses_waiting;
    back_is_down = true;
}

void input_queue::back_key_up() {
    back_is_down = false;
}

frame_input input_queue::next_frame() {
    frame_input frame;
    while (!waiting.empty() && fits(waiting.front(), frame)) {
        apply(waiting.front(), frame);
        waiting.pop_front();
    }

    // A control acts on the release by where it was last held, so a lifting finger has the last
    // word, even while another stays down.
    if (frame.released) {
        frame.held = frame.released;
    } else if (!pointers_down.empty()) {
        frame.held = pointers_down.back().at;
    }

    frame.back_pressed = back_presses_waiting > 0;
    frame.back_held = frame.back_pressed || back_is_down;
    if (frame.back_pressed) --back_presses_waiting;
    return frame;
}

bool input_queue::fits(const pointer_event& event, const frame_input& frame) const {
    if (frame.released) return false;
    if (!frame.pressed || event.what == action::move) return true;
    return event.what == action::up && event.who.id == pointers_down.back().id;
}

void input_queue::apply(const pointer_event& event, frame_input& frame) {
    const auto known = std::ranges::find(pointers_down, event.who.id, &pointer::id);
    const bool was_down = known != pointers_down.end();
    switch (event.what) {
    case action::down:
        if (was_down) pointers_down.erase(known); // its release went to another window
        pointers_down.push_back(event.who);
        frame.pressed = event.who.at;
        break;
    case action::move:
        if (was_down) known->at = event.who.at;
        break;
    case action::up:
        if (!was_down) break; // such as the click that started the game
        pointers_down.erase(known);
        frame.released = event.who.at;
        break;
    }
}

} // namespace kalombra
