#pragma once

#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/interface.h"

#include <memory>
#include <string_view>

namespace kalombra {

enum class horizontal { left, centre, right };
enum class vertical { top, middle, bottom };

struct text_style {
    colour ink;
    horizontal across = horizontal::left;
    vertical down = vertical::top;
    double opacity = 1;
};

/// The game's type face at one size. It draws on the canvas that loaded it.
class font : public interface {
public:
    /// A '#' in the text starts a new line.
    virtual void draw(std::string_view text, point anchor, const text_style& style) = 0;
};

/// A picture. It draws on the canvas that loaded it.
class picture : public interface {
public:
    virtual void draw(const box& area) = 0;
};

enum class picture_id { lock_image };

/// What every screen is drawn on. Later shapes cover earlier ones.
class canvas : public interface {
public:
    /// Starts a picture of a screen of this size, which is scaled if the window has another.
    virtual void clear(extent screen_size, colour background) = 0;
    virtual void fill_rectangle(const box& area, colour fill) = 0;
    virtual void fill_triangle(const triangle& shape, colour fill) = 0;

    /// The size is the font's em, in pixels.
    virtual std::unique_ptr<font> load_font(double size) = 0;
    virtual std::unique_ptr<picture> load_picture(picture_id id, extent size) = 0;
};

} // namespace kalombra
