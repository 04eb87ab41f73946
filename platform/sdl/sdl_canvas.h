#pragma once

#include "platform/canvas.h"
#include "platform/sdl/sdl_handle.h"
#include "platform/viewport.h"

#include <SDL_ttf.h>

#include <filesystem>

namespace kalombra {

/// Draws with an SDL renderer, which must outlive it. So must it outlive its fonts and pictures.
class sdl_canvas final : public canvas {
public:
    /// Throws if the font or the picture cannot be loaded.
    sdl_canvas(SDL_Renderer& output, std::filesystem::path asset_folder);

    void clear(extent screen_size, colour background) override;
    void fill_rectangle(const box& area, colour fill) override;
    void fill_triangle(const triangle& shape, colour fill) override;
    std::unique_ptr<font> load_font(double size) override;
    std::unique_ptr<picture> load_picture(picture_id id, extent size) override;

    extent output_size() const;

    // For the fonts and pictures.
    texture_handle make_texture(SDL_Surface& image);
    void draw_texture(SDL_Texture& texture, const box& area);

private:
    SDL_Rect to_pixels(const box& area) const;

    SDL_Renderer* renderer;
    std::filesystem::path assets;
    sdl_library<TTF_Quit> font_library{TTF_Init(), "start the font library"};
    viewport view;
};

} // namespace kalombra
