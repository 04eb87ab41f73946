#pragma once

#include "platform/machine.h"
#include "play/level_layout.h"
#include "play/run_state.h"

#include <filesystem>
#include <span>

namespace kalombra {

/// All that outlives a screen.
struct game_context {
    machine& host;
    std::span<const level_layout> levels; // level 1 first

    bool sound = false;    // the home screen's switch
    int counter = 1;       // the level that the level select shows
    int current_level = 1; // the level of the latest run
    run_state run{};       // the latest run, kept for the result screen

    std::filesystem::path save_file() const;

    /// Both are silent while the switch is off.
    void play(sound_effect effect) const;
    void play_unless_playing(sound_effect effect) const;
};

} // namespace kalombra
