#include "play/game_room.h"

#include "play/palette.h"

namespace kalombra {
namespace {

run_state& begin_run(game_context& context, extent screen_size) {
    context.run = generate_globals(screen_size, context.current_level);
    return context.run;
}

} // namespace

game_room::game_room(game_context& shared)
    : screen{shared.host.window_size()},
      context{shared},
      run{begin_run(context, size)},
      ship{context},
      field{run},
      tally{run},
      level{create_instances(context.current_level, context)} {
    if (context.sound) context.host.audio().start_music();
}

game_room::~game_room() {
    context.host.audio().stop_music();
}

screen_id game_room::step(const frame_input& input) {
    ship.tick_death_timer();

    if (input.back_held) return screen_id::level_select;
    if (input.pressed) ship.pointer_pressed(*input.pressed, bullets);

    update();
    if (field.has_passed_left_edge()) {
        // On a very small screen the flight is over before the line has reached the bottom edge,
        // and a finished run must not be called a failure.
        if (ship.has_flown_out()) run.completion_percentage = full_percentage;
        return screen_id::game_over;
    }

    move();
    return screen_id::game_room;
}

void game_room::draw(canvas& target) const {
    target.clear(size, colour_side_margin);
    field.draw(target);
    level.draw(target, run);
    for (const bullet& shot : bullets) shot.draw(target);
    ship.draw(target);
    tally.draw(target, run);
}

void game_room::update() {
    // The player goes first: blocks test its corners, and must not find them in the lane it left.
    ship.update(level.finish.get());

    encounter scene{run, ship, bullets};
    level.update(scene);
    if (scene.player_was_hit) {
        ship.take_hit();
        level.stop();
    }

    field.update(run);
}

void game_room::move() {
    ship.move();
    level.move();
    for (bullet& shot : bullets) shot.move();
    std::erase_if(bullets, [](const bullet& shot) { return shot.has_left_screen(); });
}

} // namespace kalombra
