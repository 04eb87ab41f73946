#pragma once

#include "tools/levels/level_grid.h"
#include "tools/levels/route.h"

#include <string>

namespace kalombra {

/// The level as an SVG picture, cut into strips that stand side by side, the first rows at the
/// bottom left. The route is a line, with a dot where it shoots.
std::string level_picture(const level_grid& grid, int level, const route& taps);

} // namespace kalombra
