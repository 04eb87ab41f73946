#pragma once

#include "screens/game.h"
#include "tools/headless/headless_machine.h"

#include <functional>
#include <ostream>
#include <vector>

namespace kalombra {

// The colours as the player is promised them, written out apart from the game's own palette.
inline constexpr colour light = rgb(0xD7E3ED);
inline constexpr colour dark = rgb(0x07253C);
inline constexpr colour gold = rgb(0xFFFD90);

/// At 960x540 a lane is 60 pixels wide, the field spans x 210 to 750, the player starts at
/// (480, 420), and level 1 falls 4 pixels a frame.
struct test_setup {
    screen_id first = screen_id::game_room;
    extent size{960, 540};
    std::vector<placement> placements{}; // of every level
    int finish_row = 20;
    int level = 1;
    bool sound = false;
    run_state latest_run{};
};

/// The real game without a window. A test taps it and looks at what it draws, as a player does.
class test_game {
public:
    explicit test_game(test_setup how = {});

    void step(const frame_input& input = {});
    void wait(int frames);
    void tap(point at) { step(frame_input::tap(at)); }
    void press(point at) { step({.pressed = at, .held = at}); }
    void hold(point at, int frames = 1);
    void release(point at) { step({.held = at, .released = at}); }
    void press_back() { step({.back_pressed = true, .back_held = true}); }

    void tap_left() { tap({100, 270}); }
    void tap_right() { tap({860, 270}); }
    void shoot() { tap({480, 270}); }

    /// Runs frames until the condition holds, and returns how many. Throws if it never does.
    int frames_until(const std::function<bool()>& condition);
    int frames_until(screen_id next);

    screen_id next_screen() const { return running.next_screen(); }
    std::filesystem::path save_file() const { return host.data_folder() / "save_file.ini"; }

    // What the latest frame shows.
    bool shows(std::string_view text) { return host.graphics().find_text(text) != nullptr; }
    const mark& text(std::string_view text);
    std::vector<box> rectangles(colour fill) { return areas(mark::shape::rectangle, fill); }
    std::vector<box> triangles(colour fill) { return areas(mark::shape::triangle, fill); }
    std::vector<box> pictures() { return areas(mark::shape::picture, {}); }
    point player() { return triangles(light).at(0).centre(); }
    int bullets();

    headless_machine host;

private:
    std::vector<box> areas(mark::shape kind, colour fill);

    test_setup setup;
    std::vector<level_layout> levels;
    game running;
};

/// The box with its edges rounded to a thousandth of a pixel, for comparing.
box rounded(const box& area);

std::ostream& operator<<(std::ostream& out, const point& p);
std::ostream& operator<<(std::ostream& out, const box& area);

} // namespace kalombra
