#pragma once

#include "tools/levels/level_grid.h"

#include <filesystem>
#include <istream>
#include <string>

namespace kalombra {

/// Reads a level in the form that ARCHITECTURE.md describes. A malformed one throws an error that
/// begins with `name` and the line.
level_grid parse_level(std::istream& text, const std::string& name);

level_grid read_level(const std::filesystem::path& file);

/// The 12 of "levels/level12.txt". Throws if the file is not named after one of the levels.
int level_number(const std::filesystem::path& file);

} // namespace kalombra
