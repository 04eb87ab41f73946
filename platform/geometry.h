#pragma once

namespace kalombra {

// All in pixels, from the top left corner: x grows to the right and y downward.

struct point {
    double x = 0;
    double y = 0;

    bool operator==(const point&) const = default;
};

struct extent {
    double width = 0;
    double height = 0;

    bool operator==(const extent&) const = default;
};

struct box {
    double x1 = 0; // left
    double y1 = 0; // top
    double x2 = 0; // right
    double y2 = 0; // bottom

    static box around(point centre, extent size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
                centre.y + size.height / 2};
    }
    static box square_around(point centre, double side) { return around(centre, {side, side}); }

    double width() const { return x2 - x1; }
    double height() const { return y2 - y1; }
    point centre() const { return {(x1 + x2) / 2, (y1 + y2) / 2}; }

    /// The edges count as inside.
    bool contains(point p) const { return x1 <= p.x && p.x <= x2 && y1 <= p.y && p.y <= y2; }

    bool operator==(const box&) const = default;
};

struct triangle {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double x3 = 0;
    double y3 = 0;

    static triangle through(point a, point b, point c) { return {a.x, a.y, b.x, b.y, c.x, c.y}; }

    /// The triangle that has each corner where `move` sends it.
    template <typename function>
    triangle transformed(function move) const {
        return through(move(point{x1, y1}), move(point{x2, y2}), move(point{x3, y3}));
    }

    /// The edges count as inside.
    bool contains(point p) const;
};

double radians(double degrees);

} // namespace kalombra
