// Plays the game's music and effects into WAV files in the current folder.

#include "platform/whole_file.h"
#include "score.h"

#include <cstdlib>
#include <iostream>

namespace {

bool write(const std::string& name, const kalombra::track& sound, double peak) {
    if (kalombra::replace_whole_file(name + ".wav", sound.to_wav(peak))) return true;
    std::cerr << name << ".wav: cannot be written\n";
    return false;
}

} // namespace

int main() {
    using namespace kalombra;

    // An effect stands out over the music, and the two together still do not clip.
    constexpr double music_peak = 0.42;
    constexpr double jingle_peak = 0.54;
    constexpr double click_peak = 0.4;

    const bool written = write("game_bgm", game_bgm(), music_peak) &&
                         write("sound_click", sound_click(), click_peak) &&
                         write("sound_no_click", sound_no_click(), click_peak) &&
                         write("sound_completion", sound_completion(), jingle_peak) &&
                         write("sound_game_over", sound_game_over(), jingle_peak);
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
