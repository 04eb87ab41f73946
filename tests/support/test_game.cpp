/*
 * Drives the game for tests and searches what it has drawn. Every way of passing time comes down
 * to step(), which runs the rules and then draws, so the lookups see the frame just stepped. They
 * read the marks that the headless machine's canvas has recorded.
 */
#include "support/test_game.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace kalombra {

// Members are built in the order the class declares them: how.size is read before how is moved
// from, and levels and running then read setup. Every level gets the same layout.
test_game::test_game(test_setup how)
    : host{how.size},
      setup{std::move(how)},
      levels(num_levels, {setup.placements, setup.finish_row}),
      running{{.host = host,
               .levels = levels,
               .sound = setup.sound,
               .counter = setup.level,
               .current_level = setup.level,
               .run = setup.latest_run},
              setup.first} {}

void test_game::step(const frame_input& input) {
    running.step(input);
    running.draw();
}

void test_game::wait(int frames) {
    for (int i = 0; i < frames; ++i) step();
}

// Sends no press, so it carries on a touch that press() began.
void test_game::hold(point at, int frames) {
    for (int i = 0; i < frames; ++i) step({.held = at});
}

// The condition is tested after each step, so the result is at least 1 even if it held beforehand.
int test_game::frames_until(const std::function<bool()>& condition) {
    constexpr int longer_than_any_run = 5000;
    for (int frames = 1; frames <= longer_than_any_run; ++frames) {
        step();
        if (condition()) return frames;
    }
    throw std::runtime_error{"waited in vain"};
}

int test_game::frames_until(screen_id next) {
    return frames_until([&] { return next_screen() == next; });
}

// The reference points into the canvas's list, so use it before the next step.
const mark& test_game::text(std::string_view text) {
    const mark* found = host.graphics().find_text(text);
    if (found == nullptr) throw std::runtime_error{"the screen does not say " + std::string{text}};
    return *found;
}

int test_game::bullets() {
    // A light rectangle 4 wide and 10 high counts; one 10 by 10 does not.
    const auto is_upright = [](const box& area) { return area.height() > 1.5 * area.width(); };
    return static_cast<int>(std::ranges::count_if(rectangles(light), is_upright));
}

std::vector<box> test_game::areas(mark::shape kind, colour fill) {
    std::vector<box> found;
    for (const mark& each : host.graphics().marks) {
        // Colours must match exactly. Pictures are recorded with the default colour, which is why
        // pictures() asks for that.
        if (each.kind == kind && each.fill == fill) found.push_back(rounded(each.area));
    }
    return found;
}

box rounded(const box& area) {
    // Takes out floating-point residue: 419.99999 becomes 420.
    const auto edge = [](double exact) { return std::round(exact * 1000) / 1000; };
    return {edge(area.x1), edge(area.y1), edge(area.x2), edge(area.y2)};
}

std::ostream& operator<<(std::ostream& out, const point& p) {
    return out << '(' << p.x << ", " << p.y << ')';
}

std::ostream& operator<<(std::ostream& out, const box& area) {
    return out << point{area.x1, area.y1} << " to " << point{area.x2, area.y2};
}

} // namespace kalombra
