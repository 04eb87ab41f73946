/*
 * Mixes mono sounds into stereo and turns the mix into WAV bytes. Left and right values alternate
 * and are summed as doubles, so a mix may pass full scale until `to_wav` scales, fades and rounds
 * it. Left values sit at even indexes, which holds because times are rounded to whole samples
 * before they are multiplied by the channels.
 */
#include "track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace kalombra {
namespace {

std::size_t to_samples(double seconds) {
    return std::lround(seconds * sample_rate);
}

void append_little_endian(std::string& bytes, std::size_t value, int size) {
    // Only the lowest `size` bytes are kept. For a negative sample, wrapped to unsigned, they are
    // its two's complement.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::string wav_header(std::size_t channels, std::size_t data_size) {
    constexpr std::size_t sample_size = sizeof(std::int16_t);
    // The header bytes after the size field: 4 + 24 + 8.
    constexpr std::size_t rest_of_header = 36;
    constexpr std::size_t format_size = 16;
    constexpr std::size_t uncompressed = 1;

    std::string bytes = "RIFF";
    append_little_endian(bytes, rest_of_header + data_size, 4);
    bytes += "WAVEfmt ";
    append_little_endian(bytes, format_size, 4);
    append_little_endian(bytes, uncompressed, 2);
    append_little_endian(bytes, channels, 2);
    append_little_endian(bytes, sample_rate, 4);
    append_little_endian(bytes, sample_rate * channels * sample_size, 4);
    append_little_endian(bytes, channels * sample_size, 2);
    append_little_endian(bytes, 8 * sample_size, 2);
    bytes += "data";
    append_little_endian(bytes, data_size, 4);
    return bytes;
}

} // namespace

track::track(double seconds, ending kind)
    : end{kind}, interleaved(to_samples(seconds) * channels) {}

void track::add(const samples& sound, double start, double gain, double pan) {
    const double angle = (pan + 1) * std::numbers::pi / 4; // equally loud all the way across
    std::size_t at = to_samples(start) * channels;
    for (const double value : sound) {
        if (end == ending::fades && at >= interleaved.size()) return;
        // The size is even, so an index that wraps stays even and the right value still fits after
        // the left.
        at %= interleaved.size();
        interleaved[at++] += value * gain * std::cos(angle);
        interleaved[at++] += value * gain * std::sin(angle);
    }
}

void track::add_with_echo(const samples& sound, double start, double gain, double delay) {
    constexpr int repeats = 4;
    constexpr double feedback = 0.38;
    constexpr double spread = 0.7;

    add(sound, start, gain);
    for (int i = 1; i <= repeats; ++i) {
        // The repeats have 0.38, 0.144, 0.055 and 0.021 of the first gain, odd ones on the left
        // and even ones on the right.
        add(sound, start + i * delay, gain * std::pow(feedback, i), i % 2 == 0 ? spread : -spread);
    }
}

std::string track::to_wav(double peak) const {
    const auto [lowest, highest] = std::ranges::minmax(interleaved);
    const double scale = peak * INT16_MAX / std::max(-lowest, highest);

    // Even a loop is started and must not click, but its fades are too short to be heard as a gap.
    const auto count = static_cast<double>(interleaved.size());
    // Counted in interleaved values, so a millisecond is 88.2 of them. A track that fades does so
    // over its last tenth: 0.13 seconds out of 1.3.
    const double fade_in = 0.001 * sample_rate * channels;
    const double fade_out = end == ending::loops ? fade_in : 0.1 * count;

    std::string bytes = wav_header(channels, interleaved.size() * sizeof(std::int16_t));
    double done = 0;
    for (const double value : interleaved) {
        const double level = std::min({done / fade_in, (count - done) / fade_out, 1.0});
        ++done;
        append_little_endian(bytes, std::lround(value * level * scale), sizeof(std::int16_t));
    }
    return bytes;
}

} // namespace kalombra
