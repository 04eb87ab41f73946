/*
 * Runs one screen at a time over a shared context. Each step may name another screen, and the
 * change is made at the start of the following step, so draw can still show the last frame of the
 * old one.
 */
#include "screens/game.h"

#include "platform/viewport.h"
#include "play/game_room.h"
#include "screens/game_over.h"
#include "screens/home_menu.h"
#include "screens/level_select.h"

namespace kalombra {
namespace {

std::unique_ptr<screen> start_screen(screen_id id, game_context& context) {
    switch (id) {
    case screen_id::home_menu: return std::make_unique<home_menu>(context);
    case screen_id::level_select: return std::make_unique<level_select>(context);
    case screen_id::game_room: return std::make_unique<game_room>(context);
    case screen_id::game_over: return std::make_unique<game_over>(context);
    case screen_id::quit: break;
    }
    return nullptr;
}

} // namespace

game::game(machine& host, std::span<const level_layout> levels)
    : game{{host, levels}, screen_id::home_menu} {}

game::game(const game_context& start, screen_id first) : context{start}, next{first} {
    change_screen();
}

void game::step(const frame_input& input) {
    if (next != shown) change_screen();
    // After quit there is no screen, so further steps do nothing and next stays at quit.
    if (!current) return;
    // A screen keeps the size it was made with, so the pointer is converted from the window's
    // present size to that one.
    const viewport view{current->size, context.host.window_size()};
    next = current->step(view.to_screen(input));
}

void game::draw() const {
    if (current) current->draw(context.host.graphics());
}

void game::change_screen() {
    current.reset(); // the old screen ends before the new one starts
    current = start_screen(next, context);
    shown = next;
}

} // namespace kalombra
