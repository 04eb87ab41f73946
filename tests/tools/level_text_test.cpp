/*
 * Checks that a level drawn as text is read into the right grid, and that a damaged one is refused
 * with the file and line named. Both tests use the same small level. The first compares its
 * placements; the second swaps one piece of the text per case and compares the start of the error
 * message.
 */
#include "tools/levels/level_text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kalombra {
namespace {

constexpr std::string_view small_level = R"(A level for
reading.

  7 =========
  6 .........
  5 .........
  4 .........
  3 *.......*
  2 ........2  words are for people: ###
  1 #1..*....
)";

level_grid parse(std::string_view text) {
    std::istringstream stream{std::string{text}};
    return parse_level(stream, "small.txt");
}

TEST(level_text, gives_the_placements_farthest_first) {
    using enum object_kind;
    const level_grid grid = parse(small_level);
    std::vector<std::tuple<int, int, object_kind>> found;
    for (const auto& [lane, row, kind] : grid.placements()) found.emplace_back(lane, row, kind);

    EXPECT_EQ(grid.finish_row(), 7);
    // Rows run from high to low, and lanes from left to right within a row. The ### behind row 2
    // adds nothing.
    EXPECT_EQ(found, (decltype(found){{0, 3, diamond},
                                      {8, 3, diamond},
                                      {8, 2, two_hit_block},
                                      {0, 1, solid_block},
                                      {1, 1, one_hit_block},
                                      {4, 1, diamond}}));
}

TEST(level_text, a_malformed_level_is_refused_by_file_and_line) {
    const struct {
        std::string_view good;
        std::string_view bad;
        std::string_view error;
    } cases[] = {
        {"A level for\nreading.\n", "", "small.txt:2: a level opens with a sentence"},
        {"=========", "========", "small.txt:10: no finish row"},
        {"  5 .........\n", "", "small.txt:6: row 5 must come next"},
        {"  1 #1..*....\n", "", "small.txt:9: row 1 must come next"},
        {"........2 ", ".......2 ", "small.txt:9: a row is nine cells"},
        {"........2", "........3", "small.txt:9: a row is nine cells"},
        {"........2", "#########", "small.txt:9: nine solids"},
        {"4 .........", "4 ....#....", "small.txt:7: the three rows before the finish"},
        {"*.......*", "*........", "small.txt:10: a level has exactly three diamonds"},
        {"#1..*....\n", "#1..*....\n  0 .........\n", "small.txt:11: nothing may follow"},
    };
    for (const auto& c : cases) {
        std::string text{small_level};
        // Replaces the first match only. A good piece that is not in the sample makes replace()
        // throw, outside the try, so the test fails.
        text.replace(text.find(c.good), c.good.size(), c.bad);
        try {
            parse(text);
            // Reached only if parse() did not throw. The remaining cases still run.
            ADD_FAILURE() << "accepted in place of " << c.error;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string_view{error.what()}.starts_with(c.error)) << error.what();
        }
    }
}

} // namespace
} // namespace kalombra
