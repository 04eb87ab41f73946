/*
 * Plays one music track and a set of effects through SDL_mixer, all loaded once in the
 * constructor. If the mixer cannot be opened, device stays empty, and each later call then does
 * nothing or answers false. The files are looked for even so, which makes a missing one show up on
 * a silent machine too.
 */
#include "platform/sdl/sdl_speaker.h"

#include <array>
#include <utility>

namespace kalombra {
namespace {

constexpr int sample_rate = 44100;
constexpr int stereo = 2;
constexpr int buffer_samples = 1024; // 23 ms, soon enough for a click to belong to its tap
constexpr int any_channel = -1;
constexpr int forever = -1;

constexpr std::array effect_files{
    std::pair{sound_effect::sound_click, "sound_click.ogg"},
    std::pair{sound_effect::sound_no_click, "sound_no_click.ogg"},
    std::pair{sound_effect::sound_completion, "sound_completion.ogg"},
    std::pair{sound_effect::sound_game_over, "sound_game_over.ogg"},
};

std::string existing(const std::filesystem::path& file) {
    if (!exists(file)) throw std::runtime_error{"cannot find " + file.string()};
    return file;
}

} // namespace

sdl_speaker::sdl_speaker(const std::filesystem::path& assets) {
    // The device has to be opened before the loading below, because SDL_mixer converts effects to
    // the open device's format as it loads them.
    if (const int status = Mix_OpenAudio(sample_rate, AUDIO_S16SYS, stereo, buffer_samples);
        status == 0) {
        device.emplace(status, "open the sound device");
    }

    const std::string music = existing(assets / "game_bgm.ogg");
    if (device) game_bgm.reset(required(Mix_LoadMUS(music.c_str()), "load " + music));

    for (const auto& [effect, name] : effect_files) {
        const std::string file = existing(assets / name);
        if (device) effects[effect].reset(required(Mix_LoadWAV(file.c_str()), "load " + file));
    }
}

void sdl_speaker::start_music() {
    if (device) Mix_PlayMusic(game_bgm.get(), forever);
}

void sdl_speaker::stop_music() {
    if (device) Mix_HaltMusic();
}

void sdl_speaker::play(sound_effect effect) {
    // The 0 means no repeats, so the effect sounds once. If no channel is free, SDL_mixer does not
    // play it, and the game carries on.
    if (device) Mix_PlayChannel(any_channel, effects.at(effect).get(), 0);
}

bool sdl_speaker::is_playing(sound_effect effect) const {
    if (!device) return false;
    for (int channel = 0; channel < MIX_CHANNELS; ++channel) {
        // Mix_GetChunk still names a channel's last effect after it has ended, so the channel must
        // also be busy.
        const bool is_busy = Mix_Playing(channel) != 0;
        if (is_busy && Mix_GetChunk(channel) == effects.at(effect).get()) return true;
    }
    return false;
}

} // namespace kalombra
