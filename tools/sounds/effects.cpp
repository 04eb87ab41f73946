#include "instruments.h"
#include "score.h"

namespace kalombra {

// Two bright notes, upward.
track sound_click() {
    track mix{0.16, track::ending::fades};
    mix.add(bell(pitch("A5"), 0.08), 0, 0.8);
    mix.add(bell(pitch("E6"), 0.12), 0.04, 1);
    return mix;
}

// Two dull ones, downward.
track sound_no_click() {
    track mix{0.26, track::ending::fades};
    mix.add(buzz(pitch("G3"), pitch("F#3"), 0.09), 0, 1);
    mix.add(buzz(pitch("D3"), pitch("C3"), 0.13), 0.11, 1);
    return mix;
}

// The music's A minor turned major. It is started again whenever it stops while the field widens,
// so it outlasts that on the widest screens: two and a half seconds.
track sound_completion() {
    track mix{3.2, track::ending::fades};
    double at = 0;
    for (const char* note : {"A4", "C#5", "E5", "A5", "C#6", "E6"}) {
        mix.add_with_echo(bell(pitch(note), 0.6), at, 0.5, 0.27);
        at += 0.09;
    }
    mix.add_with_echo(bell(pitch("A6"), 2.2), at, 0.45, 0.27);
    for (const char* note : {"A2", "A3", "E4", "A4", "C#5"}) {
        mix.add(pad(pitch(note), 2.6), at - 0.2, 0.06);
        mix.add(bell(2 * pitch(note), 2.6), at, 0.22);
    }
    return mix;
}

// A crash and a sagging line. It outlasts the half second in which a block keeps starting it.
track sound_game_over() {
    track mix{1.3, track::ending::fades};
    mix.add(kick(), 0, 1);
    mix.add(snare(), 0, 0.7);
    mix.add(buzz(pitch("E4"), pitch("Eb4"), 0.2), 0.05, 0.55);
    mix.add(buzz(pitch("C4"), pitch("B3"), 0.2), 0.25, 0.6);
    mix.add(buzz(pitch("A3"), pitch("A2"), 0.8), 0.45, 0.55, -0.3);
    mix.add(buzz(pitch("Eb3"), pitch("Eb2"), 0.8), 0.45, 0.45, 0.3);
    return mix;
}

} // namespace kalombra
