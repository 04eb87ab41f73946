#pragma once

#include <algorithm>
#include <cmath>
#include <random>

namespace kalombra {

class random_source {
public:
    explicit random_source(unsigned seed) : engine{seed} {}

    /// A whole number from `low` to `high`, both included. Ranges follow the screen's shape and can
    /// come out reversed on an odd one; such a range gives its `low` end.
    int between(double low, double high) {
        const auto first = static_cast<int>(std::ceil(low));
        const auto last = static_cast<int>(std::floor(high));
        return std::uniform_int_distribution{first, std::max(first, last)}(engine);
    }

private:
    std::mt19937 engine;
};

} // namespace kalombra
