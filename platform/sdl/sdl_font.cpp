/*
 * Draws text one line and one character at a time, from glyph textures kept in a map. Measuring a
 * glyph and rendering it are separate: alignment needs only the metrics, so the image is made when
 * the glyph is first drawn. Positions run from the top of the line, whereas the library measures
 * glyphs from the baseline, so the metrics are converted as they are stored.
 */
#include "platform/sdl/sdl_font.h"

#include <algorithm>
#include <cmath>

namespace kalombra {
namespace {

constexpr char line_break = '#';

} // namespace

sdl_font::sdl_font(sdl_canvas& owner, const std::string& file, int size)
    : target{owner},
      face{required(TTF_OpenFont(file.c_str(), size), "load " + file)},
      line_pitch{static_cast<double>(size)} {}

void sdl_font::draw(std::string_view text, point anchor, const text_style& style) {
    double y = top_of_text(text, anchor.y, style.down);
    for (std::size_t begin = 0; begin < text.size();) {
        // In "AB#C" the first pass takes two characters and the next begins at 3. With no break
        // left, the length is far too large, and `substr` cuts it to what remains.
        const std::string_view line = text.substr(begin, text.find(line_break, begin) - begin);
        draw_line(line, {start_of_line(line, anchor.x, style.across), y}, style);
        begin += line.size() + 1;
        y += line_pitch;
    }
}

void sdl_font::draw_line(std::string_view line, point pen, const text_style& style) {
    const auto alpha = static_cast<Uint8>(std::lround(style.opacity * SDL_ALPHA_OPAQUE));
    for (const char character : line) {
        // References into the map, so an image made below is kept for later draws.
        auto& [ink, advance, image] = glyph_for(character);
        if (ink.width() > 0 && ink.height() > 0) {
            if (!image) image = render(character, ink);
            // The glyph is white, so multiplying by the ink gives exactly that colour. The texture
            // is shared between draws, so colour and opacity are set each time.
            SDL_SetTextureColorMod(image.get(), style.ink.red, style.ink.green, style.ink.blue);
            SDL_SetTextureAlphaMod(image.get(), alpha);
            target.draw_texture(*image,
                                {pen.x + ink.x1, pen.y + ink.y1, pen.x + ink.x2, pen.y + ink.y2});
        }
        pen.x += advance;
    }
}

// Centring goes by the ink. The game writes only capitals and digits, and the room that a line
// keeps for accents and tails would make them look off centre.

double sdl_font::top_of_text(std::string_view text, double anchor_y, vertical alignment) {
    const double line_height = TTF_FontHeight(face.get());
    const double after_first_line =
        line_pitch * static_cast<double>(std::ranges::count(text, line_break));
    if (alignment == vertical::top) return anchor_y;
    if (alignment == vertical::bottom) return anchor_y - line_height - after_first_line;
    // Puts the middle of the ink of an H on the anchor, then moves up by half the pitch of the
    // further lines: two lines at a pitch of 40 start 20 higher.
    return anchor_y - glyph_for('H').ink.centre().y - after_first_line / 2;
}

double sdl_font::start_of_line(std::string_view line, double anchor_x, horizontal alignment) {
    if (alignment == horizontal::left || line.empty()) return anchor_x;

    double width = 0;
    for (const char character : line) width += glyph_for(character).advance;
    if (alignment == horizontal::right) return anchor_x - width;

    const glyph& last = glyph_for(line.back());
    const double ink_begins = glyph_for(line.front()).ink.x1;
    // Takes off the last advance to find where the last pen stood, then adds that glyph's own
    // right edge.
    const double ink_ends = width - last.advance + last.ink.x2;
    return anchor_x - (ink_begins + ink_ends) / 2;
}

sdl_font::glyph& sdl_font::glyph_for(char character) {
    if (const auto known = glyphs.find(character); known != glyphs.end()) return known->second;

    int left = 0;
    int right = 0;
    int bottom = 0; // this and the top count upward from the baseline
    int top = 0;
    int advance = 0;
    TTF_GlyphMetrics32(face.get(), character, &left, &right, &bottom, &top, &advance);
    const double baseline = TTF_FontAscent(face.get());
    // Turns heights above the baseline into depths below the top: with the baseline at 40, a top
    // of 30 and a bottom of -5 become 10 and 45.
    const box ink{static_cast<double>(left), baseline - top, static_cast<double>(right),
                  baseline - bottom};
    return glyphs[character] = {ink, advance};
}

texture_handle sdl_font::render(char character, const box& ink) {
    constexpr SDL_Color white{255, 255, 255, SDL_ALPHA_OPAQUE};
    const surface_handle whole_line{
        required(TTF_RenderGlyph32_Blended(face.get(), character, white), "render a glyph")};

    // Where ink reaches out of the line, the line's image has been moved to make room for it.
    const SDL_Rect inked{std::max(static_cast<int>(ink.x1), 0),
                         std::max(static_cast<int>(ink.y1), 0), static_cast<int>(ink.width()),
                         static_cast<int>(ink.height())};
    const surface_handle cropped{required(
        SDL_CreateRGBSurfaceWithFormat(0, inked.w, inked.h, 32, whole_line->format->format),
        "crop a glyph")};
    // Copies the pixels with their alpha as they are, where blending would mix them into the empty
    // surface.
    SDL_SetSurfaceBlendMode(whole_line.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(whole_line.get(), &inked, cropped.get(), nullptr);
    return target.make_texture(*cropped);
}

} // namespace kalombra
