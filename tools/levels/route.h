#pragma once

#include <vector>

namespace kalombra {

enum class gesture { left, right, shoot };

struct tap {
    int frame = 0; // the run's first is 0
    gesture what = gesture::shoot;
};

/// A way through a level, the earliest tap first.
using route = std::vector<tap>;

constexpr int lane_after(gesture what, int lane) {
    if (what == gesture::shoot) return lane;
    return what == gesture::left ? lane - 1 : lane + 1;
}

} // namespace kalombra
