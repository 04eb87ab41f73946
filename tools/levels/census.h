#pragma once

#include "tools/levels/level_grid.h"

#include <map>
#include <string>
#include <vector>

namespace kalombra {

/// One of the things that the levels are made of, and where a level has it. A motif of whole rows
/// is found in lane 0, and a longer one where it begins.
struct motif {
    std::string name;
    std::vector<place> (*find)(const level_grid&);
};

/// All motifs that are counted, in the order in which they are listed.
const std::vector<motif>& motifs();

/// The runs of empty rows between a level's first and last placement: by length, their first rows.
std::map<int, std::vector<int>> pauses(const level_grid& grid);

} // namespace kalombra
