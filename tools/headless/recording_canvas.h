#pragma once

#include "platform/canvas.h"

#include <string>
#include <vector>

namespace kalombra {

/// One thing that was drawn.
struct mark {
    enum class shape { rectangle, triangle, text, picture };

    shape kind;
    box area; // what it covers; of a text, only the anchor
    colour fill{};
    triangle corners{};
    std::string text{};
    text_style style{};
    double font_size = 0;
};

/// A canvas that makes a list instead of a picture.
class recording_canvas final : public canvas {
public:
    void clear(extent screen_size, colour background) override;
    void fill_rectangle(const box& area, colour fill) override;
    void fill_triangle(const triangle& shape, colour fill) override;
    std::unique_ptr<font> load_font(double size) override;
    std::unique_ptr<picture> load_picture(picture_id id, extent size) override;

    /// The mark that spells this text, if there is one.
    const mark* find_text(std::string_view text) const;

    extent cleared_size;
    colour cleared_to;
    std::vector<mark> marks; // since the latest clear, the first drawn first
};

} // namespace kalombra
