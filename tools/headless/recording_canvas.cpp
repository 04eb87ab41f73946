/*
 * Turns drawing calls into a list of marks that tests can search. The canvas adds rectangles and
 * triangles itself, while the fonts and pictures it hands out add theirs through a reference to
 * the same list, which keeps everything in drawing order. Clearing empties that list, so fonts and
 * pictures loaded earlier go on working.
 */
#include "tools/headless/recording_canvas.h"

#include <algorithm>

namespace kalombra {
namespace {

class recording_font final : public font {
public:
    recording_font(std::vector<mark>& list, double em) : marks{list}, size{em} {}

    void draw(std::string_view text, point anchor, const text_style& style) override {
        // No letters are measured: the area is an empty box at the anchor.
        marks.push_back({.kind = mark::shape::text,
                         .area = box::around(anchor, {}),
                         .fill = style.ink,
                         .text = std::string{text},
                         .style = style,
                         .font_size = size});
    }

private:
    // A reference to the canvas's own list, so the canvas must outlive the font.
    std::vector<mark>& marks;
    double size;
};

class recording_picture final : public picture {
public:
    explicit recording_picture(std::vector<mark>& list) : marks{list} {}

    // Neither the picture's id nor a colour is recorded, only where it was drawn.
    void draw(const box& area) override { marks.push_back({mark::shape::picture, area}); }

private:
    std::vector<mark>& marks;
};

} // namespace

void recording_canvas::clear(extent screen_size, colour background) {
    cleared_size = screen_size;
    cleared_to = background;
    marks.clear();
}

void recording_canvas::fill_rectangle(const box& area, colour fill) {
    marks.push_back({mark::shape::rectangle, area, fill});
}

void recording_canvas::fill_triangle(const triangle& shape, colour fill) {
    // Given a braced list, std::minmax returns values and not references, so nothing dangles.
    // Corners (0, 8), (4, 0) and (8, 8) give the box from (0, 0) to (8, 8).
    const auto [left, right] = std::minmax({shape.x1, shape.x2, shape.x3});
    const auto [top, bottom] = std::minmax({shape.y1, shape.y2, shape.y3});
    marks.push_back({mark::shape::triangle, {left, top, right, bottom}, fill, shape});
}

std::unique_ptr<font> recording_canvas::load_font(double size) {
    return std::make_unique<recording_font>(marks, size);
}

std::unique_ptr<picture> recording_canvas::load_picture(picture_id /*id*/, extent /*size*/) {
    return std::make_unique<recording_picture>(marks);
}

// Matches the whole text, not a part, and returns the first one drawn. The pointer holds until the
// list next changes.
const mark* recording_canvas::find_text(std::string_view text) const {
    const auto found = std::ranges::find(marks, text, &mark::text);
    return found == marks.end() ? nullptr : &*found;
}

} // namespace kalombra
