#pragma once

#include "platform/sdl/sdl_handle.h"
#include "platform/speaker.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <optional>

namespace kalombra {

/// Plays the game's sounds, or nothing at all where there is no sound device.
class sdl_speaker final : public speaker {
public:
    /// Throws if one of the sounds is missing, with or without a device.
    explicit sdl_speaker(const std::filesystem::path& assets);

    void start_music() override;
    void stop_music() override;
    void play(sound_effect effect) override;
    bool is_playing(sound_effect effect) const override;

private:
    std::optional<sdl_library<Mix_CloseAudio>> device;
    sdl_handle<Mix_Music, Mix_FreeMusic> game_bgm;
    std::map<sound_effect, sdl_handle<Mix_Chunk, Mix_FreeChunk>> effects;
};

} // namespace kalombra
