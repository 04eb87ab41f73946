#pragma once

#include "platform/sdl/sdl_canvas.h"

#include <filesystem>
#include <map>

namespace kalombra {

/// A font that renders each glyph once, when it is first needed. A verdict's letters are hundreds
/// of pixels tall, and a whole alphabet of them would take more memory than the rest of the game.
class sdl_font final : public font {
public:
    sdl_font(sdl_canvas& owner, const std::string& file, int size);

    void draw(std::string_view text, point anchor, const text_style& style) override;

private:
    struct glyph {
        box ink; // from the pen, which moves along the top of the line
        int advance = 0;
        texture_handle image{}; // of the ink alone, in white; none until it is drawn
    };

    void draw_line(std::string_view line, point pen, const text_style& style);
    double top_of_text(std::string_view text, double anchor_y, vertical alignment);
    double start_of_line(std::string_view line, double anchor_x, horizontal alignment);
    glyph& glyph_for(char character);
    texture_handle render(char character, const box& ink);

    sdl_canvas& target;
    sdl_handle<TTF_Font, TTF_CloseFont> face;
    double line_pitch; // one em: any looser, and the title touches the play button on a 4:3 screen
    std::map<char, glyph> glyphs;
};

} // namespace kalombra
