#pragma once

#include <string>
#include <vector>

namespace kalombra {

inline constexpr int sample_rate = 44100;

/// One note or drum beat, in mono. Full scale is 1.
using samples = std::vector<double>;

/// A stereo recording of a fixed length. Times are in seconds.
class track {
public:
    /// What rings on past the end of a loop comes round to its start, so the loop has no seam.
    enum class ending { fades, loops };

    track(double seconds, ending kind);

    /// `pan` runs from -1 on the left to 1 on the right.
    void add(const samples& sound, double start, double gain, double pan = 0);

    /// As `add`, with fading repeats that bounce from side to side.
    void add_with_echo(const samples& sound, double start, double gain, double delay);

    /// A 16-bit WAV file whose loudest sample is `peak`.
    std::string to_wav(double peak) const;

private:
    static constexpr int channels = 2;

    ending end;
    std::vector<double> interleaved;
};

} // namespace kalombra
