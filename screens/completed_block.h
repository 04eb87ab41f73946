#pragma once

#include "platform/canvas.h"
#include "platform/random_source.h"
#include "play/palette.h"

namespace kalombra {

/// A square of confetti. It falls without end, each time in another place and another size.
class completed_block {
public:
    completed_block(extent size_of_screen, random_source& source, colour fill = colour_light);

    void update();
    void move() { position.y += speed; }
    void draw(canvas& target) const { target.fill_rectangle(bounds, color); }

private:
    int random_length() const;
    point random_place_above_screen() const;

    extent screen_size;
    random_source& chance;
    colour color;
    double speed;
    int block_length;
    point position;
    box bounds;
};

inline completed_block gold_completed_block(extent screen_size, random_source& chance) {
    return {screen_size, chance, colour_gold};
}

} // namespace kalombra
