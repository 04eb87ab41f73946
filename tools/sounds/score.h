/*
 * Declares the functions that build the looping music and the fading effects.
 */
#pragma once

#include "track.h"

namespace kalombra {

track game_bgm();
track sound_click();
track sound_no_click();
track sound_completion();
track sound_game_over();

} // namespace kalombra
