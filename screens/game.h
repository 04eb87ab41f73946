#pragma once

#include "play/game_context.h"
#include "play/screen.h"

#include <memory>
#include <span>

namespace kalombra {

/// The whole game: one screen at a time, and what outlives it. The same input gives the same game.
class game {
public:
    /// Starts on the home screen.
    game(machine& host, std::span<const level_layout> levels);

    /// Starts on any screen, as if the screens before it had left this context.
    game(const game_context& start, screen_id first);

    // The screen refers to the context beside it.
    game(const game&) = delete;
    game& operator=(const game&) = delete;

    /// Runs one frame. The pointer is in the window's pixels.
    void step(const frame_input& input);

    /// Draws the frame that was run last.
    void draw() const;

    /// The screen of the next frame.
    screen_id next_screen() const { return next; }
    bool has_quit() const { return next == screen_id::quit; }

private:
    void change_screen();

    game_context context;
    screen_id next;
    screen_id shown = screen_id::quit;
    std::unique_ptr<screen> current;
};

} // namespace kalombra
