// A step of the build: turns the level files into the C++ tables that the game is linked with.
//
//     compile_levels OUTPUT.cpp levels/level1.txt levels/level2.txt ...

#include "platform/whole_file.h"
#include "tools/levels/level_text.h"

#include <cstdlib>
#include <iostream>
#include <span>
#include <sstream>
#include <stdexcept>

namespace kalombra {
namespace {

// The file's stem becomes part of two C++ names, so it must be a valid identifier: level1 gives
// level1_placements and level1.
void write_layout(std::ostream& code, const std::string& name, const level_grid& grid) {
    code << "constexpr placement " << name << "_placements[]{\n";
    // Rows come from the highest down, and the kind goes out as its number: a diamond in lane 4 of
    // row 12 is written as {4, 12, object_kind{3}}.
    for (const auto& [lane, row, kind] : grid.placements()) {
        code << "    {" << lane << ", " << row << ", object_kind{" << static_cast<int>(kind)
             << "}},\n";
    }
    code << "};\nconstexpr level_layout " << name << "{" << name << "_placements, "
         << grid.finish_row() << "};\n\n";
}

std::string tables_for(std::span<const std::string> files) {
    std::ostringstream code;
    code << "// Made from the level files by compile_levels. Edit those, not this.\n"
            "#include \"levels/all_levels.h\"\n\nnamespace kalombra {\n\n";
    // Collects the entries of all_levels while the layouts are written, so the order of the files
    // on the command line becomes the order of the table.
    std::string names;
    for (const std::filesystem::path file : files) {
        write_layout(code, file.stem(), read_level(file));
        names += "    " + file.stem().string() + ",\n";
    }
    code << "const std::array<level_layout, " << files.size() << "> all_levels{\n"
         << names << "};\n\n} // namespace kalombra\n";
    return code.str();
}

} // namespace
} // namespace kalombra

int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error{"usage: compile_levels OUTPUT.cpp LEVEL.txt..."};
    const std::string output = argv[1];
    const std::vector<std::string> files(argv + 2, argv + argc);
    // The whole text is made before the output is touched, so a malformed level throws and leaves
    // the old output as it was.
    if (!kalombra::replace_whole_file(output, kalombra::tables_for(files))) {
        throw std::runtime_error{output + ": cannot be written"};
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
