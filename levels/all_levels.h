#pragma once

#include "play/level_layout.h"

#include <array>

namespace kalombra {

/// `level1` to `level35`, which the build compiles from the text files in this folder.
extern const std::array<level_layout, num_levels> all_levels;

} // namespace kalombra
