#pragma once

#include <cstddef>

namespace kalombra {

/// How often this thread has called `new` so far.
std::size_t allocation_count();

} // namespace kalombra
