/*
 * Steps the game at a fixed rate and draws it once per pass, however many steps were due. A
 * missing input or the game's own quit ends the loop, and an exception ends in a message and a
 * failure status.
 */
#include "levels/all_levels.h"
#include "platform/frame_clock.h"
#include "platform/sdl/sdl_machine.h"
#include "screens/game.h"

#include <cstdlib>
#include <iostream>
#include <thread>

namespace kalombra {
namespace {

void run_until_quit(sdl_machine& host) {
    using std::chrono::steady_clock;

    game running{host, all_levels};
    frame_clock clock{steady_clock::now()};
    for (;;) {
        for (int due = clock.take_due_frames(steady_clock::now()); due > 0; --due) {
            const std::optional<frame_input> input = host.next_input();
            if (!input) return;
            running.step(*input);
            // Checked after each step, so no due frame is run once the game has quit.
            if (running.has_quit()) return;
        }
        running.draw();
        host.present();
        std::this_thread::sleep_until(clock.next_frame_time());
    }
}

} // namespace
} // namespace kalombra

int main(int /*argc*/, char** /*argv*/) try {
    kalombra::run_until_quit(*kalombra::sdl_machine::open());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "kalombra: " << error.what() << '\n';
    return EXIT_FAILURE;
}
