#include "play/level_speed.h"

#include "play/level_layout.h"

#include <array>

namespace kalombra {

int speed_multiplier(int level) {
    constexpr std::array<int, num_levels> multipliers{
        8,  9,  10, 10, 10, // levels 1 to 5
        10, 11, 11, 11, 11, // 6 to 10
        13, 13, 13, 13, 17, // 11 to 15
        13, 13, 12, 14, 14, // 16 to 20
        14, 14, 13, 12, 13, // 21 to 25
        11, 14, 14, 14, 10, // 26 to 30
        14, 13, 13, 11, 14, // 31 to 35
    };
    return level >= 1 && level <= num_levels ? multipliers[level - 1] : 0;
}

double get_speed(int level, double screen_height) {
    constexpr double reference_height = 1080; // where the multiplier is the speed itself
    return screen_height / reference_height * speed_multiplier(level);
}

} // namespace kalombra
