#pragma once

#include "platform/canvas.h"

namespace kalombra {

/// A rhombus in the middle of the box, half as wide and half as tall.
void draw_diamond(canvas& target, const box& area, colour fill);

/// A level's three diamonds side by side in the box, gold from the left for each one taken.
void draw_diamond_cells(canvas& target, const box& area, int taken, colour not_taken);

} // namespace kalombra
