#include "platform/sdl/sdl_canvas.h"

#include "platform/sdl/sdl_font.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace kalombra {
namespace {

class sdl_picture final : public picture {
public:
    sdl_picture(sdl_canvas& owner, SDL_Surface& image)
        : target{owner}, texture{owner.make_texture(image)} {}

    void draw(const box& area) override { target.draw_texture(*texture, area); }

private:
    sdl_canvas& target;
    texture_handle texture;
};

// Two blocks work out the edge that they share by different sums, which can end a hair on either
// side of half a pixel. Rounding a little off the half keeps them together.
int nearest_pixel(double coordinate) {
    return static_cast<int>(std::floor(coordinate + 0.5001));
}

int whole_size(double pixels) {
    return std::max(1, nearest_pixel(pixels));
}

point on_whole_pixels(point exact) {
    return {static_cast<double>(nearest_pixel(exact.x)),
            static_cast<double>(nearest_pixel(exact.y))};
}

SDL_Vertex vertex(point at, colour fill, Uint8 alpha) {
    return {.position = {static_cast<float>(at.x), static_cast<float>(at.y)},
            .color = {fill.red, fill.green, fill.blue, alpha},
            .tex_coord = {}};
}

/// One pixel straight out of a triangle, across its edge from `from` to `to`. An edge that is
/// level or upright needs no smoothing, and gets no step.
point outward_step(point from, point to, point third_corner) {
    if (from.x == to.x || from.y == to.y) return {};
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const point step{(to.y - from.y) / length, (from.x - to.x) / length};
    const bool inward = step.x * (third_corner.x - from.x) + step.y * (third_corner.y - from.y) > 0;
    return inward ? point{-step.x, -step.y} : step;
}

} // namespace

sdl_canvas::sdl_canvas(SDL_Renderer& output, std::filesystem::path asset_folder)
    : renderer{&output}, assets{std::move(asset_folder)} {
    // A broken installation is to fail at the start, not on the screen that needs the file.
    load_font(1);
    load_picture(picture_id::lock_image, {1, 1});
}

void sdl_canvas::clear(extent screen_size, colour background) {
    view = {screen_size, output_size()};
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, background.red, background.green, background.blue,
                           SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);

    const SDL_Rect screen_area = to_pixels({0, 0, screen_size.width, screen_size.height});
    SDL_RenderSetClipRect(renderer, &screen_area);
}

void sdl_canvas::fill_rectangle(const box& area, colour fill) {
    const SDL_Rect pixels = to_pixels(area);
    if (SDL_RectEmpty(&pixels) == SDL_TRUE) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, fill.red, fill.green, fill.blue, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, &pixels);
}

// The edges are smoothed by a fringe that fades out over one pixel, which costs a fraction of what
// multisampling does without a GPU. It lies wholly outside, so a diamond's halves show no seam.
// Every vertex is on a whole pixel, or SDL's own renderer would round the fringe away.
void sdl_canvas::fill_triangle(const triangle& shape, colour fill) {
    const triangle t =
        shape.transformed([this](point p) { return on_whole_pixels(view.to_window(p)); });
    const std::array<point, 3> corners{{{t.x1, t.y1}, {t.x2, t.y2}, {t.x3, t.y3}}};

    // Vertices 0 to 2 are the corners; 3 and 4, 5 and 6, 7 and 8 lie outside each edge's ends.
    std::array<SDL_Vertex, 9> vertices{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const point from = corners[i];
        const point to = corners[(i + 1) % 3];
        const point out = on_whole_pixels(outward_step(from, to, corners[(i + 2) % 3]));
        vertices[i] = vertex(from, fill, SDL_ALPHA_OPAQUE);
        vertices[3 + 2 * i] = vertex({from.x + out.x, from.y + out.y}, fill, SDL_ALPHA_TRANSPARENT);
        vertices[4 + 2 * i] = vertex({to.x + out.x, to.y + out.y}, fill, SDL_ALPHA_TRANSPARENT);
    }
    constexpr std::array fringe{
        0, 3, 4, 0, 4, 1, 1, 4, 5, // a strip along each edge, and a wedge round the corner
        1, 5, 6, 1, 6, 2, 2, 6, 7, //
        2, 7, 8, 2, 8, 0, 0, 8, 3,
    };
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), vertices.size(), fringe.data(),
                       fringe.size());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), corners.size(), nullptr, 0);
}

std::unique_ptr<font> sdl_canvas::load_font(double size) {
    return std::make_unique<sdl_font>(*this, assets / "glacial.ttf", whole_size(size));
}

std::unique_ptr<picture> sdl_canvas::load_picture(picture_id /*the only one*/, extent size) {
    const std::string file = assets / "lock_image.svg";
    const sdl_handle<SDL_RWops, SDL_RWclose> source{
        required(SDL_RWFromFile(file.c_str(), "rb"), "load " + file)};
    const surface_handle image{
        required(IMG_LoadSizedSVG_RW(source.get(), whole_size(size.width), whole_size(size.height)),
                 "load " + file)};
    return std::make_unique<sdl_picture>(*this, *image);
}

extent sdl_canvas::output_size() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return {std::max<double>(width, 1), std::max<double>(height, 1)};
}

texture_handle sdl_canvas::make_texture(SDL_Surface& image) {
    texture_handle texture{
        required(SDL_CreateTextureFromSurface(renderer, &image), "make a texture")};
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void sdl_canvas::draw_texture(SDL_Texture& texture, const box& area) {
    const SDL_Rect pixels = to_pixels(area);
    SDL_RenderCopy(renderer, &texture, nullptr, &pixels);
}

// Edges are rounded, not sizes, so that neighbours meet whatever the width of a lane.
SDL_Rect sdl_canvas::to_pixels(const box& area) const {
    const box exact = view.to_window(area);
    const int left = nearest_pixel(exact.x1);
    const int top = nearest_pixel(exact.y1);
    return {left, top, nearest_pixel(exact.x2) - left, nearest_pixel(exact.y2) - top};
}

} // namespace kalombra
