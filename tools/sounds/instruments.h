#pragma once

#include "track.h"

#include <string_view>

namespace kalombra {

/// The frequency of a note such as "A4", "F#3" or "Bb2".
double pitch(std::string_view note);

// Every sound starts and ends in silence. `brightness` runs from 0, muffled, to 1.

samples kick();
samples snare();
samples hi_hat(double seconds);
samples rising_noise(double seconds);

samples bass(double hertz, double seconds, double brightness);
samples pad(double hertz, double seconds);
samples pluck(double hertz, double seconds, double brightness);
samples lead(double hertz, double seconds);
samples bell(double hertz, double seconds);

/// A reedy tone that slides from one pitch to another.
samples buzz(double from_hertz, double to_hertz, double seconds);

} // namespace kalombra
