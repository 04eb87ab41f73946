/*
 * Feeds made-up SDL events to the input queue and checks what the game gets, frame by frame. Small
 * builders make the events, and describe turns a frame into words, so that a case is a list of
 * events beside a list of phrases. All events of a case are queued before the first frame is
 * taken, as if they had arrived at once. The cases thus show what may share a frame and what has
 * to wait for the next.
 */
#include "platform/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kalombra {
namespace {

// The parameter which is the mouse button, while SDL's field of that name is the device. The
// device matters because SDL marks a mouse event made from a touch with SDL_TOUCH_MOUSEID.
SDL_Event button(Uint32 type, int x, Uint32 device = 0, Uint8 which = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.button.type = type;
    event.button.which = device;
    event.button.button = which;
    event.button.x = x;
    return event;
}

SDL_Event mouse_down(int x) {
    return button(SDL_MOUSEBUTTONDOWN, x);
}

SDL_Event mouse_up(int x) {
    return button(SDL_MOUSEBUTTONUP, x);
}

SDL_Event mouse_move(int x) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    return event;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, SDL_TouchID device = 1) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = id;
    // SDL gives touch positions as a fraction of the window, so pixel 256 of 1024 becomes 0.25.
    // The cases can then name pixels for fingers and mouse alike.
    event.tfinger.x = x / 1024;
    return event;
}

SDL_Event key(Uint32 type, SDL_Keycode code = SDLK_BACKSPACE, Uint8 repeat = 0) {
    SDL_Event event{};
    event.key.type = type;
    event.key.keysym.sym = code;
    event.key.repeat = repeat;
    return event;
}

std::string describe(const frame_input& frame) {
    std::ostringstream words;
    if (frame.pressed) words << " press " << frame.pressed->x;
    if (frame.held) words << " hold " << frame.held->x;
    if (frame.released) words << " release " << frame.released->x;
    if (frame.back_pressed) words << " back-press";
    if (frame.back_held) words << " back-hold";
    // Drops the leading space. A frame without input has none, and erasing from an empty string at
    // 0 is allowed and leaves "".
    return words.str().erase(0, 1);
}

TEST(input, events_that_arrive_together_reach_the_game_one_tap_to_a_frame) {
    // Each entry of frames is one call of next_frame. A last "" shows that nothing is left over,
    // while a last "hold" shows that a pointer still down is reported again without a new event.
    // In a drag the press keeps its own position and the hold takes the latest: 10 and 30.
    const struct {
        const char* story;
        std::vector<SDL_Event> events;
        std::vector<std::string> frames;
    } cases[] = {
        {"a tap shorter than a frame",
         {mouse_down(10), mouse_up(10)},
         {"press 10 hold 10 release 10", ""}},
        {"two taps in one frame",
         {mouse_down(10), mouse_up(10), mouse_down(20), mouse_up(20)},
         {"press 10 hold 10 release 10", "press 20 hold 20 release 20", ""}},
        {"a drag", {mouse_down(10), mouse_move(30)}, {"press 10 hold 30", "hold 30"}},
        {"a flick", {mouse_down(10), mouse_up(50)}, {"press 10 hold 50 release 50", ""}},
        {"a hover, another button, and the release of a press elsewhere",
         {mouse_move(5), button(SDL_MOUSEBUTTONDOWN, 5, 0, SDL_BUTTON_RIGHT), mouse_up(5)},
         {""}},
        {"a press whose release was never reported",
         {mouse_down(10), mouse_down(20), mouse_up(20)},
         {"press 10 hold 10", "press 20 hold 20 release 20", ""}},
        {"a thumb taps while the other rests",
         {finger(SDL_FINGERDOWN, 1, 8), finger(SDL_FINGERDOWN, 2, 900),
          finger(SDL_FINGERUP, 2, 900), finger(SDL_FINGERMOTION, 1, 16)},
         {"press 8 hold 8", "press 900 hold 900 release 900", "hold 16"}},
        {"two thumbs overlap",
         {finger(SDL_FINGERDOWN, 1, 8), finger(SDL_FINGERDOWN, 2, 900), finger(SDL_FINGERUP, 1, 8),
          finger(SDL_FINGERUP, 2, 900)},
         {"press 8 hold 8", "press 900 hold 900", "hold 8 release 8", "hold 900 release 900", ""}},
        {"a touch and its echo as the mouse",
         {button(SDL_MOUSEBUTTONDOWN, 8, SDL_TOUCH_MOUSEID), finger(SDL_FINGERDOWN, 0, 8),
          button(SDL_MOUSEBUTTONUP, 8, SDL_TOUCH_MOUSEID), finger(SDL_FINGERUP, 0, 8)},
         {"press 8 hold 8 release 8", ""}},
        {"a click and its echo as a touch",
         {finger(SDL_FINGERDOWN, 0, 8, SDL_MOUSE_TOUCHID), mouse_down(8)},
         {"press 8 hold 8", "hold 8"}},
        {"a back key shorter than a frame, on the keyboard and on the device",
         {key(SDL_KEYDOWN), key(SDL_KEYUP), key(SDL_KEYDOWN, SDLK_AC_BACK),
          key(SDL_KEYUP, SDLK_AC_BACK)},
         {"back-press back-hold", "back-press back-hold", ""}},
        {"a back key that repeats",
         {key(SDL_KEYDOWN), key(SDL_KEYDOWN, SDLK_BACKSPACE, 1)},
         {"back-press back-hold", "back-hold", "back-hold"}},
        {"another key", {key(SDL_KEYDOWN, SDLK_ESCAPE)}, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        // A new queue for each case, since some cases end with a pointer or a key still down.
        input_queue queue;
        for (const SDL_Event& event : c.events) {
            // With units and pixels equal, positions pass through unscaled.
            queue_event(event, {.units = {1024, 512}, .pixels = {1024, 512}}, queue);
        }
        for (const std::string& frame : c.frames) EXPECT_EQ(describe(queue.next_frame()), frame);
    }
}

TEST(input, positions_are_in_real_pixels_on_a_dense_display) {
    // Two pixels to a unit each way. The mouse is reported in units, so (100, 30) becomes (200,
    // 60); the touch is a fraction, so (0.25, 0.75) is taken of 2048 x 1024 and gives (512, 768).
    const window_measures dense{.units = {1024, 512}, .pixels = {2048, 1024}};
    SDL_Event click = mouse_down(100);
    click.button.y = 30;
    SDL_Event touch = finger(SDL_FINGERDOWN, 1, 256);
    touch.tfinger.y = 0.75;

    input_queue queue;
    queue_event(click, dense, queue);
    queue_event(touch, dense, queue);
    // Both presses were queued together, but each takes a frame of its own, the click first.
    EXPECT_EQ(queue.next_frame().pressed, (point{200, 60}));
    EXPECT_EQ(queue.next_frame().pressed, (point{512, 768}));
}

} // namespace
} // namespace kalombra
