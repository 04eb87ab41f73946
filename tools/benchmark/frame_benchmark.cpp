// What a frame costs in the game's heaviest stretch: level 27's shaft under steady fire. The drawn
// frames need a display, such as that of: xvfb-run -s '-screen 0 1920x1080x24' frame_benchmark

#include "allocation_count.h"
#include "levels/all_levels.h"
#include "platform/sdl/sdl_machine.h"
#include "play/palette.h"
#include "screens/game.h"
#include "tools/headless/headless_machine.h"
#include "tools/levels/replay.h"

#include <benchmark/benchmark.h>

namespace kalombra {
namespace {

/// Shoots up the middle of the shaft, over and over. The run never ends, so it saves nothing.
class shaft_run {
public:
    explicit shaft_run(machine& on) : host{on} {}

    bool is_about_to_fire() const { return frame % frames_between_shots == 0; }

    void step() {
        running->step(is_about_to_fire() ? input_for(gesture::shoot, screen_size) : frame_input{});
        ++frame;
    }

    void draw() const { running->draw(); }

    /// Starts afresh, off the clock, whenever the shaft no longer fills the screen.
    void keep_in_shaft(benchmark::State& state) {
        if (running && frame < shaft_ends) return;
        state.PauseTiming();
        if (running && running->next_screen() != screen_id::game_room) {
            state.SkipWithError("the run did not survive the shaft");
        }
        running.emplace(game_context{.host = host, .levels = all_levels, .current_level = 27},
                        screen_id::game_room);
        for (frame = 0; frame < shaft_fills_screen;) step();
        state.ResumeTiming();
    }

private:
    static constexpr int frames_between_shots = 8;
    static constexpr int shaft_fills_screen = 135;
    static constexpr int shaft_ends = 530;

    machine& host;
    extent screen_size = host.window_size();
    std::optional<game> running;
    int frame = 0;
};

void rules_of_a_frame(benchmark::State& state) {
    headless_machine host{{1920, 1080}};
    shaft_run run{host};
    std::size_t allocations = 0;
    while (state.KeepRunning()) {
        run.keep_in_shaft(state);
        const bool fires = run.is_about_to_fire();
        const std::size_t before = allocation_count();
        run.step();
        if (!fires) allocations += allocation_count() - before;
    }
    state.counters["allocations_when_not_firing"] = static_cast<double>(allocations);
}

std::unique_ptr<sdl_machine> open_or_skip(benchmark::State& state) try {
    return sdl_machine::open();
} catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
    return nullptr;
}

void empty_frame(benchmark::State& state) {
    const std::unique_ptr<sdl_machine> host = open_or_skip(state);
    if (!host) return;
    while (state.KeepRunning()) {
        host->graphics().clear(host->window_size(), colour_side_margin);
        host->present();
    }
}

void whole_drawn_frame(benchmark::State& state) {
    const std::unique_ptr<sdl_machine> host = open_or_skip(state);
    if (!host) return;
    shaft_run run{*host};
    while (state.KeepRunning()) {
        run.keep_in_shaft(state);
        run.step();
        run.draw();
        host->present();
    }
}

constexpr int five_times_up_the_shaft = 1975;

BENCHMARK(rules_of_a_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(empty_frame)->Unit(benchmark::kMillisecond)->Iterations(five_times_up_the_shaft);
BENCHMARK(whole_drawn_frame)->Unit(benchmark::kMillisecond)->Iterations(five_times_up_the_shaft);

} // namespace
} // namespace kalombra
