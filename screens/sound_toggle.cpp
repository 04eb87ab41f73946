/*
 * Draws a text switch and flips the shared sound flag when a pointer is released inside its zone.
 * The flag lives in the game context, so the switch keeps no state of its own.
 */
#include "screens/sound_toggle.h"

#include "play/palette.h"

namespace kalombra {
namespace {

constexpr double text_size = 0.075; // of the screen's height

} // namespace

sound_toggle::sound_toggle(game_context& shared, extent screen_size)
    : context{shared},
      zone{0.8 * screen_size.width, screen_size.height - text_size * screen_size.height,
           screen_size.width, screen_size.height},
      lettering{context.host.graphics().load_font(text_size * screen_size.height)} {
    context.sound = false;
}

void sound_toggle::pointer_released(point at) {
    // The edges themselves do not count. On 1920 x 1080 the zone runs from 1536 to 1920 across and
    // from 999 to 1080 down.
    if (zone.x1 < at.x && at.x < zone.x2 && zone.y1 < at.y && at.y < zone.y2) {
        context.sound = !context.sound;
    }
}

void sound_toggle::draw() const {
    lettering->draw(context.sound ? "SOUND: ON" : "SOUND: OFF", {zone.x2, zone.y2},
                    {colour_light, horizontal::right, vertical::bottom});
}

} // namespace kalombra
