/*
 * Synthesizes drums and notes from formulas. Each instrument hands `record` a function of time,
 * which is called once per sample, in order, and shaped at both ends. The pitched sounds mostly
 * build on `filtered_wave`. The noisy ones use `hiss`, which carries its state from sample to
 * sample and so relies on that order.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace kalombra {
namespace {

constexpr double turn = 2 * std::numbers::pi;

struct envelope {
    double attack = 0.003;
    double release = 0.02;
};

/// Samples `wave`, a function of the time in seconds, and fades it in and out.
template <typename function>
samples record(double seconds, envelope shape, function wave) {
    samples sound(std::lround(seconds * sample_rate));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double t = static_cast<double>(i) / sample_rate;
        // The smallest factor wins, so the first sample is 0, and a sound too short for both ramps
        // stays below full level.
        sound[i] = wave(t) * std::min({t / shape.attack, (seconds - t) / shape.release, 1.0});
    }
    return sound;
}

double decay(double t, double time_constant) {
    return std::exp(-t / time_constant);
}

// The value is the step between harmonic numbers: 1, 2, 3 or 1, 3, 5.
enum class harmonics { all = 1, odd = 2 };

/// A saw (all harmonics) or square wave (odd ones) behind a low-pass filter. Summed from sines,
/// because a wave with real corners would alias.
double filtered_wave(harmonics which, double cycles, double hertz, double cutoff) {
    // Only `cycles` sets the phase, so a caller can bend the pitch; `hertz` places the harmonics
    // against the filter. At four times the cutoff the filter leaves 1/257, so the sum stops
    // there, and 16000 keeps it under half the sample rate.
    const double highest = std::min(4 * cutoff, 16000.0);
    double sum = 0;
    for (int n = 1; n * hertz < highest; n += static_cast<int>(which)) {
        sum += std::sin(turn * n * cycles) / n / (1 + std::pow(n * hertz / cutoff, 4));
    }
    return sum;
}

/// Noise between two frequencies, the same on every run.
class hiss {
public:
    double next(double low_hertz, double high_hertz) {
        const double white = 2 * static_cast<double>(dice()) / std::minstd_rand::max() - 1;
        // The first step smooths away what lies above the band, the second follows what lies below
        // it, and their difference is the band.
        below_high += (white - below_high) * (1 - std::exp(-turn * high_hertz / sample_rate));
        below_low += (below_high - below_low) * (1 - std::exp(-turn * low_hertz / sample_rate));
        return below_high - below_low;
    }

private:
    std::minstd_rand dice;
    double below_high = 0;
    double below_low = 0;
};

} // namespace

double pitch(std::string_view note) {
    constexpr std::string_view octave_from_c = "C D EF G A B";
    auto semitones = static_cast<int>(octave_from_c.find(note.front())) + 12 * (note.back() - '0');
    if (note[1] == '#') ++semitones;
    if (note[1] == 'b') --semitones;

    constexpr int semitones_of_a4 = 57;
    return 440 * std::exp2((semitones - semitones_of_a4) / 12.0);
}

samples kick() {
    return record(0.28, {.attack = 0.002, .release = 0.08}, [](double t) {
        const double cycles = 50 * t + 3.6 * (1 - decay(t, 0.025)); // dives from about 200 Hz
        return std::tanh(1.6 * std::sin(turn * cycles) * decay(t, 0.11));
    });
}

samples snare() {
    return record(0.22, {.attack = 0.001}, [wires = hiss{}](double t) mutable {
        return 1.6 * wires.next(1200, 7000) * decay(t, 0.055) +
               0.5 * std::sin(turn * 196 * t) * decay(t, 0.03);
    });
}

samples hi_hat(double seconds) {
    return record(seconds, {.attack = 0.001}, [=, metal = hiss{}](double t) mutable {
        return 3 * metal.next(8000, 14000) * decay(t, seconds / 4);
    });
}

samples rising_noise(double seconds) {
    return record(seconds, {.release = 0.06}, [=, wind = hiss{}](double t) mutable {
        const double rise = t / seconds;
        return 2 * rise * rise * wind.next(300 + 3000 * rise, 900 + 7000 * rise);
    });
}

samples bass(double hertz, double seconds, double brightness) {
    return record(seconds, {}, [=](double t) {
        const double cutoff = 220 + 1400 * brightness * decay(t, 0.07);
        return 0.7 * filtered_wave(harmonics::all, hertz * t, hertz, cutoff);
    });
}

samples pad(double hertz, double seconds) {
    // One saw is a little sharp and one a little flat, so they drift: at 440 Hz they beat about
    // 3.5 times a second.
    constexpr double detune = 1.004;
    return record(seconds, {.attack = 0.25, .release = 0.4}, [=](double t) {
        return filtered_wave(harmonics::all, hertz * detune * t, hertz, 1000) +
               filtered_wave(harmonics::all, hertz / detune * t + 0.3, hertz, 1000);
    });
}

samples pluck(double hertz, double seconds, double brightness) {
    return record(seconds, {}, [=](double t) {
        const double cutoff = hertz * (1.2 + 7 * brightness * decay(t, 0.04));
        return filtered_wave(harmonics::all, hertz * t, hertz, cutoff) * decay(t, seconds / 3);
    });
}

samples lead(double hertz, double seconds) {
    return record(seconds, {.attack = 0.006, .release = 0.05}, [=](double t) {
        // A shift in time, which bends the pitch by about 0.5 percent at most. It grows over 0.4
        // seconds, so short notes barely waver.
        const double vibrato = 0.00015 * std::min(t / 0.4, 1.0) * std::sin(turn * 5.5 * t);
        const double cutoff = 1700 + 2800 * decay(t, 0.12);
        return filtered_wave(harmonics::odd, hertz * (t + vibrato), hertz, cutoff) *
               (0.55 + 0.45 * decay(t, 0.15));
    });
}

samples bell(double hertz, double seconds) {
    return record(seconds, {.attack = 0.002, .release = seconds / 4}, [=](double t) {
        // Bends the phase of the tone below and dies away faster than it, so a bell starts bright
        // and ends almost pure.
        const double strike = 1.3 * decay(t, seconds / 8) * std::sin(turn * 2 * hertz * t);
        return std::sin(turn * hertz * t + strike) * decay(t, seconds / 3.5);
    });
}

samples buzz(double from_hertz, double to_hertz, double seconds) {
    const double slide = (to_hertz - from_hertz) / seconds;
    return record(seconds, {.attack = 0.005, .release = seconds / 3}, [=](double t) {
        const double hertz = from_hertz + slide * t;
        // The cycles so far are the mean frequency times the time: 150 for a slide from 100 to 200
        // Hz in one second. With `hertz * t` that slide would end at 300 Hz.
        return filtered_wave(harmonics::odd, (from_hertz + hertz) / 2 * t, hertz, 6 * hertz);
    });
}

} // namespace kalombra
