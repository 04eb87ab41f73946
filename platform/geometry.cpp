#include "platform/geometry.h"

#include <algorithm>
#include <numbers>

namespace kalombra {

bool triangle::contains(point p) const {
    const auto side_of = [p](point from, point to) {
        return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
    };
    // Walking round the triangle, a point inside stays on the same hand all the way.
    const auto [least, most] = std::minmax(
        {side_of({x1, y1}, {x2, y2}), side_of({x2, y2}, {x3, y3}), side_of({x3, y3}, {x1, y1})});
    return least >= 0 || most <= 0;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace kalombra
