/*
 * Checks where and how seven texts are drawn in the first frame of their screens. Each case starts
 * its own game in a 1000x640 window, runs one frame and looks the text up among the recorded
 * marks. Placing, alignment, size, ink and background are then compared with the values in the
 * table.
 */
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace kalombra {
namespace {

TEST(texts, each_has_its_place_its_size_and_its_ground) {
    using enum screen_id;
    using enum horizontal;
    using enum vertical;
    constexpr colour field = rgb(0x66869F);
    constexpr colour margin = rgb(0x48667F);

    const struct {
        const char* text;
        screen_id screen;
        point anchor; // in the first frame
        horizontal across;
        vertical down;
        double size;
        colour ink;
        colour ground;
    } cases[] = {
        {"KALOMBRA #VEX #DUNIPPO", home_menu, {0, 10}, left, bottom, 64, light, field},
        {"SOUND: OFF", home_menu, {1000, 640}, right, bottom, 48, light, field},
        {"1", level_select, {340, 320}, centre, middle, 256, light, field},
        {"0%", level_select, {564, 160}, left, top, 128, light, field},
        {"0%", game_room, {1000, 0}, right, top, 64, rgb(0xFFFFFF), margin},
        {"FAIL", game_over, {500, -124.8}, centre, middle, 256, light, field},
        {"TAP TO RETURN", game_over, {500, 640}, centre, bottom, 64, light, field},
    };
    for (const auto& c : cases) {
        // The index of the case, printed with a failure. It needs c to be a reference into the
        // array, as a copy would have an unrelated address.
        SCOPED_TRACE(&c - cases);
        test_game game{{.first = c.screen, .size = {1000, 640}}};
        game.step();
        // Throws if the text is missing, which ends the whole test and not just this case.
        const mark& drawn = game.text(c.text);
        // A text's recorded area is an empty box at its anchor, so its centre is the anchor.
        EXPECT_EQ(rounded(drawn.area).centre(), c.anchor);
        EXPECT_EQ(drawn.style.across, c.across);
        EXPECT_EQ(drawn.style.down, c.down);
        EXPECT_DOUBLE_EQ(drawn.font_size, c.size);
        EXPECT_EQ(drawn.fill, c.ink);
        EXPECT_EQ(game.host.graphics().cleared_to, c.ground);
    }
}

} // namespace
} // namespace kalombra
