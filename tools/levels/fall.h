#pragma once

#include "play/level_speed.h"

namespace kalombra {

/// Where the rows of a level are in each frame of a run. Depths are counted down from the top edge
/// in 120ths of a row, in which every level's speed is a whole number and so nothing is rounded.
class fall {
public:
    static constexpr int row_height = 120;

    // Depths of a row's centre.
    static constexpr int pick_up_begins = 744; // its lower edge is at the player's tip
    static constexpr int contact_begins = 780; // its lower edge is at the player's middle
    static constexpr int level_with_player = 840;
    static constexpr int contact_ends = 930; // its upper edge is at the player's feet

    explicit fall(int level) : speed{speed_multiplier(level)} {}

    int depth(int row, int frame) const { return speed * frame - row_height * row; }

    /// The first frame in which the row is at least this deep.
    int frame_at(int row, int at_depth) const {
        return (at_depth + row_height * row + speed - 1) / speed;
    }

    /// The highest row that is at least this deep in the frame; below 1 if none is.
    int highest_row_at(int at_depth, int frame) const {
        return (speed * frame - at_depth) / row_height;
    }

    /// Whether a block of the row, in the player's lane, ends the run in the frame.
    bool touches(int row, int frame) const {
        return contact_begins <= depth(row, frame) && depth(row, frame) <= contact_ends;
    }

    /// Whether a diamond of the row, in the player's lane, is sure to be taken in the frame.
    bool picks_up(int row, int frame) const {
        return pick_up_begins < depth(row, frame) && depth(row, frame) < contact_ends;
    }

    /// The lowest row that has not left the player's row by the frame.
    int lowest_row_ahead(int frame) const { return highest_row_at(contact_ends + 1, frame) + 1; }

private:
    int speed;
};

} // namespace kalombra
