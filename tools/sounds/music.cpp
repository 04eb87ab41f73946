// Sixteen bars in A minor at 128 beats a minute: thirty seconds, about one run. Four bars set the
// groove, four state the tune, four answer it and four take it up to its peak and back round.

#include "instruments.h"
#include "score.h"

#include <array>
#include <sstream>

namespace kalombra {
namespace {

constexpr int steps_per_bar = 16;
constexpr double step_seconds = 60.0 / 128 / 4;
constexpr double bar_seconds = steps_per_bar * step_seconds;
// The echoes of a note on the beat come 3, 6, 9 and 12 steps later, so only the last lands on a
// beat again.
constexpr double echo_seconds = 3 * step_seconds;

// `play_harmony` spreads the four notes from left to right and picks them by index for its
// arpeggio. The root goes to the bass.
struct chord {
    std::string_view root;
    std::array<std::string_view, 4> notes;
};

constexpr chord a_minor{"A1", {"A3", "C4", "E4", "G4"}};
constexpr chord f_major{"F1", {"A3", "C4", "E4", "F4"}};
constexpr chord c_major{"C2", {"G3", "C4", "E4", "G4"}};
constexpr chord g_major{"G1", {"G3", "B3", "D4", "G4"}};
constexpr chord d_minor{"D2", {"A3", "C4", "D4", "F4"}};
constexpr chord e_minor{"E2", {"G3", "B3", "D4", "E4"}};
constexpr chord e_major{"E2", {"G#3", "B3", "D4", "E4"}};

/// A character to a sixteenth. On the hats, 'o' is an open one.
struct groove {
    // Each string needs sixteen characters, as `play_rhythm` indexes them by step from 0 to 15. A
    // dot is silence.
    std::string_view kicks;
    std::string_view snares;
    std::string_view hats;
    std::string_view bass_line; // 'r' is the root and 'o' its octave
};

constexpr groove sparse{"x...x...x...x...", "................", "..x...x...x...x.",
                        "..r...r...r..r.o"};
constexpr groove steady{"x...x...x...x...", "....x.......x...", "..x...xx..x...o.",
                        "..rr..r..rr..ro."};
constexpr groove driving{"x...x...x...x...", "....x.......x...", "xxo.xxo.xxo.xxox",
                         ".rro.rro.rro.ror"};
constexpr groove fill{"x...x...x.......", "....x...x.x.xxxx", "..x...x.........",
                      "..rr..r..rr.o.o."};

struct bar {
    chord harmony;
    groove rhythm;
    // The lengths in a tune add up to 16, as in "- 12  B4 2  D5 2". Each bar starts on time
    // regardless, so a longer tune would run into the next.
    std::string_view tune; // notes and rests ("-"), each with its length in sixteenths
};

// Played in this order; their number sets the length of the loop.
constexpr std::array bars{
    bar{a_minor, sparse, ""},
    bar{f_major, sparse, ""},
    bar{c_major, steady, ""},
    bar{g_major, steady, "- 12  B4 2  D5 2"},

    bar{a_minor, steady, "E5 3  E5 3  D5 2  C5 2  A4 4  - 2"},
    bar{f_major, steady, "C5 3  C5 3  D5 2  E5 6  - 2"},
    bar{c_major, steady, "G5 3  E5 3  D5 2  C5 2  E5 4  - 2"},
    bar{g_major, fill, "D5 6  B4 2  G4 4  B4 2  D5 2"},

    bar{a_minor, driving, "E5 3  E5 3  D5 2  C5 2  A5 4  G5 2"},
    bar{f_major, driving, "A5 3  G5 3  E5 2  C5 6  E5 2"},
    bar{d_minor, driving, "F5 3  E5 3  D5 2  A4 2  D5 4  F5 2"},
    bar{e_minor, fill, "E5 6  B4 2  E5 4  G5 4"},

    bar{f_major, driving, "A5 3  A5 3  G5 2  A5 2  C6 6"},
    bar{g_major, driving, "B5 3  B5 3  A5 2  G5 2  D6 6"},
    bar{a_minor, driving, "C6 3  B5 3  A5 2  E5 2  A5 4  C6 2"},
    bar{e_major, fill, "B5 6  G#5 2  E5 6  - 2"},
};

void play_rhythm(track& mix, const bar& now, double start, double brightness) {
    const double root = pitch(now.harmony.root);
    const auto& [kicks, snares, hats, bass_line] = now.rhythm;
    for (int step = 0; step < steps_per_bar; ++step) {
        const double at = start + step * step_seconds;
        if (kicks[step] != '.') mix.add(kick(), at, 0.8);
        // Hits on the beat are louder than those between, so the last three steps of `fill` are a
        // softer roll.
        if (snares[step] != '.') mix.add(snare(), at, step % 4 == 0 ? 0.42 : 0.3, -0.1);
        if (hats[step] != '.') {
            mix.add(hi_hat(hats[step] == 'o' ? 0.2 : 0.06), at, step % 4 == 2 ? 0.2 : 0.1, 0.3);
        }
        if (bass_line[step] != '.') {
            // Twice the frequency is an octave up. A note ends just before the next step, which
            // keeps repeated roots apart.
            const double hertz = bass_line[step] == 'o' ? 2 * root : root;
            mix.add(bass(hertz, 0.95 * step_seconds, brightness), at, 0.55);
        }
    }
}

void play_harmony(track& mix, const chord& harmony, double start, double brightness) {
    double pan = -0.6;
    for (const std::string_view note : harmony.notes) {
        // The extra 0.3 seconds let a chord fade out under the start of the next; after the last
        // bar they wrap round to the first.
        mix.add(pad(pitch(note), bar_seconds + 0.3), start, 0.035, pan);
        pan += 0.4;
    }

    // Threes against the beat's fours keep it rolling.
    constexpr std::array<int, steps_per_bar> arpeggio{0, 2, 3, 0, 2, 3, 0, 2,
                                                      3, 1, 2, 3, 1, 2, 3, 2};
    for (int step = 0; step < steps_per_bar; ++step) {
        const samples note = pluck(pitch(harmony.notes[arpeggio[step]]), 0.2, brightness);
        // Every third step is louder. In A minor, steps 0, 3 and 6 bring out A3, then 9 and 12
        // bring out C4.
        mix.add_with_echo(note, start + step * step_seconds, step % 3 == 0 ? 0.15 : 0.09,
                          echo_seconds);
    }
}

void play_tune(track& mix, std::string_view tune, double start) {
    std::istringstream notes{std::string{tune}};
    std::string note;
    // Reads pairs until the text runs out, so an empty tune plays nothing. `start` moves on after
    // a rest too: in "E5 3  - 2  D5 2" the D5 comes five steps after the E5.
    for (int steps = 0; notes >> note >> steps; start += steps * step_seconds) {
        if (note == "-") continue;
        mix.add_with_echo(lead(pitch(note), steps * step_seconds), start, 0.27, echo_seconds);
    }
}

} // namespace

track game_bgm() {
    constexpr double length = bars.size() * bar_seconds;

    track mix{length, track::ending::loops};
    double start = 0;
    for (const bar& each : bars) {
        // `start` stays below `length`, so this runs from 0.35 in the first bar to about 0.96 in
        // the last.
        const double brightness = 0.35 + 0.65 * start / length; // opens up as the run goes on
        play_rhythm(mix, each, start, brightness);
        play_harmony(mix, each.harmony, start, brightness);
        play_tune(mix, each.tune, start);
        // A fill is known by its snares alone, so another groove with the same snare pattern would
        // get the rising noise too.
        if (each.rhythm.snares == fill.snares) mix.add(rising_noise(bar_seconds), start, 0.12);
        start += bar_seconds;
    }
    return mix;
}

} // namespace kalombra
