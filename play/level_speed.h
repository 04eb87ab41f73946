#pragma once

namespace kalombra {

/// How many 120ths of a row a level falls in a frame; 0 for a level that does not exist.
int speed_multiplier(int level);

/// A level's fall in pixels per frame.
double get_speed(int level, double screen_height);

} // namespace kalombra
