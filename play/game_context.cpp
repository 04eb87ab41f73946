/*
 * Builds the save file's path and gates sound effects on the switch, play_unless_playing leaving
 * that check to play.
 */
#include "play/game_context.h"

namespace kalombra {

std::filesystem::path game_context::save_file() const {
    return host.data_folder() / "save_file.ini";
}

void game_context::play(sound_effect effect) const {
    if (sound) host.audio().play(effect);
}

void game_context::play_unless_playing(sound_effect effect) const {
    if (!host.audio().is_playing(effect)) play(effect);
}

} // namespace kalombra
