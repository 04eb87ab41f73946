#pragma once

#include "platform/colour.h"

namespace kalombra {

inline constexpr colour colour_light = rgb(0xD7E3ED);
inline constexpr colour colour_dark = rgb(0x07253C);
inline constexpr colour colour_gold = rgb(0xFFFD90);

/// The play field, and the ground of the other screens: the widening field becomes the result.
inline constexpr colour colour_field = rgb(0x66869F);
inline constexpr colour colour_side_margin = rgb(0x48667F);
inline constexpr colour colour_finish_line = rgb(0x20495B);
inline constexpr colour colour_two_hit_frame = rgb(0x294F6D);
inline constexpr colour colour_two_hit_core = rgb(0xD7E3EC);
inline constexpr colour colour_pressed_button = rgb(0x8AADCA);
inline constexpr colour colour_black = rgb(0x000000);
inline constexpr colour colour_white = rgb(0xFFFFFF);

} // namespace kalombra
