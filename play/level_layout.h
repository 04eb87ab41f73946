#pragma once

#include <span>

namespace kalombra {

inline constexpr int num_levels = 35;
inline constexpr int num_lanes = 9;
inline constexpr int start_lane = num_lanes / 2;
inline constexpr int diamonds_per_level = 3;

enum class object_kind { solid_block, one_hit_block, two_hit_block, diamond };

struct placement {
    int lane = 0; // 0 is the leftmost
    int row = 0;  // lane widths above the top edge when the run starts
    object_kind kind = object_kind::solid_block;
};

struct level_layout {
    std::span<const placement> placements; // the farthest row first, each from the left
    int finish_row = 0;
};

} // namespace kalombra
