#pragma once

#include "platform/canvas.h"
#include "screens/shown_level.h"

#include <memory>

namespace kalombra {

/// The panel beside the level box: the shown level's best percentage and diamonds.
class level_stats {
public:
    level_stats(canvas& graphics, const box& level_box);

    void draw(canvas& target, const shown_level& level) const;

private:
    double width; // and height
    double padding;
    double x1;
    double y1;
    std::unique_ptr<font> lettering;
};

} // namespace kalombra
