/*
 * Holds a colour as three 8-bit channels.
 */
#pragma once

#include <cstdint>

namespace kalombra {

struct colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const colour&) const = default;
};

/// The colour written as 0xRRGGBB.
constexpr colour rgb(std::uint32_t hex) {
    // Each cast keeps only the lowest byte: 0x123456 gives 0x12, 0x34 and 0x56.
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex)};
}

} // namespace kalombra
