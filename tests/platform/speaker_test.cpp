/*
 * Plays the real sound files through SDL and checks the outcome in the mixer's global state and in
 * the speaker's own answers. Each test names an audio driver before it builds the speaker, because
 * SDL reads that hint when audio is opened. The mixer also has to be open before a file can be
 * loaded for comparison, so a speaker exists in every test that loads one.
 */
#include "platform/sdl/sdl_speaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace kalombra {
namespace {

using enum sound_effect;

class speaker_test : public testing::Test {
protected:
    // Override priority beats a driver chosen in the environment, so the machine's settings cannot
    // replace the one a test asks for.
    static void use_driver(const char* name) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
    }

    static sdl_handle<Mix_Chunk, Mix_FreeChunk> load(const std::string& name) {
        return sdl_handle<Mix_Chunk, Mix_FreeChunk>{
            required(Mix_LoadWAV((ASSET_FOLDER "/" + name).c_str()), "load " + name)};
    }

    // Turns bytes into frames at 60 a second, with 4 bytes for each of 44100 samples a second:
    // 88200 bytes last half a second, which is 30 frames.
    static double frames_of(const std::string& name) {
        return load(name)->alen / (44100.0 * 4) * 60;
    }

    // The span only borrows the samples, so the chunk must outlive it.
    static std::span<const Uint8> samples_of(const Mix_Chunk& sound) {
        return {sound.abuf, sound.alen};
    }

    sdl_library<SDL_Quit> sdl{SDL_Init(0), "start SDL"};
};

TEST_F(speaker_test, knows_what_it_is_playing_and_stopping_the_music_stops_nothing_else) {
    use_driver("dummy");
    sdl_speaker sounds{ASSET_FOLDER};
    sounds.start_music();
    sounds.play(sound_completion);
    EXPECT_TRUE(Mix_PlayingMusic());

    sounds.stop_music();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(sounds.is_playing(sound_completion));
    EXPECT_FALSE(sounds.is_playing(sound_game_over));
}

TEST_F(speaker_test, each_effect_plays_its_own_file) {
    const struct {
        sound_effect effect;
        const char* file;
    } cases[] = {
        {sound_click, "sound_click.ogg"},
        {sound_no_click, "sound_no_click.ogg"},
        {sound_completion, "sound_completion.ogg"},
        {sound_game_over, "sound_game_over.ogg"},
    };
    use_driver("dummy");
    sdl_speaker sounds{ASSET_FOLDER};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Mix_HaltChannel(0); // so that the first channel is the one that is free
        sounds.play(c.effect);
        const Mix_Chunk* const played = Mix_GetChunk(0);
        ASSERT_NE(played, nullptr);
        // The chunk loaded for comparison is a temporary that lives until the end of this full
        // expression, just long enough for the spans.
        EXPECT_TRUE(std::ranges::equal(samples_of(*played), samples_of(*load(c.file))));
    }
}

TEST_F(speaker_test, the_music_starts_over_when_it_reaches_its_end) {
    use_driver("dummy");
    sdl_speaker sounds{ASSET_FOLDER};
    sounds.start_music();
    // Starting just before the end keeps the wait short. The loop ends when the position falls
    // back or the music stops, and only the first passes.
    ASSERT_EQ(Mix_SetMusicPosition(29.9), 0);
    while (Mix_PlayingMusic() != 0 && Mix_GetMusicPosition(nullptr) > 29) SDL_Delay(1);
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(speaker_test, the_endings_are_long_enough_not_to_be_started_twice) {
    use_driver("dummy");
    const sdl_speaker sounds{ASSET_FOLDER};
    EXPECT_GT(frames_of("sound_game_over.ogg"), 30);
    EXPECT_GT(frames_of("sound_completion.ogg"), 150);
}

TEST_F(speaker_test, plays_silently_without_a_device) {
    use_driver("no such device");
    sdl_speaker sounds{ASSET_FOLDER};
    sounds.start_music();
    sounds.play(sound_completion);
    EXPECT_FALSE(sounds.is_playing(sound_completion));
}

} // namespace
} // namespace kalombra
