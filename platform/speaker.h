#pragma once

#include "platform/interface.h"

namespace kalombra {

enum class sound_effect { sound_click, sound_no_click, sound_completion, sound_game_over };

class speaker : public interface {
public:
    /// Plays `game_bgm` from its beginning, looped until it is stopped.
    virtual void start_music() = 0;
    virtual void stop_music() = 0;

    virtual void play(sound_effect effect) = 0;
    virtual bool is_playing(sound_effect effect) const = 0;
};

} // namespace kalombra
