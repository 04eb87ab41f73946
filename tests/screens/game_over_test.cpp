/*
 * Checks the result screen: its verdict and colours, its movement, and the way out of it. Tests
 * open the screen directly with a made-up result, so no level has to be played. Confetti squares
 * are recognised by the verdict's colour, and they are drawn before the text, so that it stays
 * readable above them.
 */
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace kalombra {
namespace {

// Only the two numbers that decide the verdict are set; the screen is opened as the first one.
test_setup after_run(int percentage, int diamonds) {
    return {.first = screen_id::game_over,
            .latest_run = {.diamonds_collected = diamonds, .completion_percentage = percentage}};
}

TEST(game_over, gives_the_runs_verdict_over_confetti_of_the_same_colour) {
    const struct {
        int percentage;
        int diamonds;
        const char* verdict;
        colour ink;
        std::size_t squares;
    } cases[] = {
        {99, 3, "FAIL", light, 0},
        {100, 0, "100%!", light, 6},
        {100, 2, "100%!", light, 6},
        {100, 3, "GOLD!", gold, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        test_game result{after_run(c.percentage, c.diamonds)};
        result.step();
        EXPECT_EQ(result.text(c.verdict).fill, c.ink);
        EXPECT_EQ(result.text("TAP TO RETURN").fill, c.ink);
        EXPECT_EQ(result.rectangles(c.ink).size(), c.squares);
        // With six squares the marks 0 to 5 are confetti and mark 6 is the verdict; without any,
        // the verdict is mark 0.
        EXPECT_EQ(result.host.graphics().marks.at(c.squares).text, c.verdict);
    }
}

TEST(game_over, the_verdict_slides_to_the_middle_while_the_prompt_pulses) {
    test_game result{after_run(40, 0)};
    result.wait(30);
    EXPECT_NEAR(result.text("FAIL").area.y1, -27, 1e-6);
    EXPECT_NEAR(result.text("TAP TO RETURN").style.opacity, 0, 1e-6);
    result.wait(30);
    EXPECT_NEAR(result.text("TAP TO RETURN").style.opacity, 1, 1e-6);
    result.wait(200);
    // By frame 260 the verdict has to be within 2.71 pixels of 270, half the height of the screen.
    EXPECT_NEAR(result.text("FAIL").area.y1, 270, 2.71);
}

TEST(game_over, confetti_falls_and_comes_back_from_above_without_end) {
    test_game result{after_run(100, 3)};
    result.step();
    std::vector<box> before = result.rectangles(gold);
    int returns = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        result.step();
        const std::vector<box> now = result.rectangles(gold);
        // Squares are matched by index with the frame before, so this relies on their number and
        // order staying the same.
        for (std::size_t i = 0; i < now.size(); ++i) {
            const point centre = now[i].centre();
            // A square returns in the frame after its centre has passed the bottom edge. It may be
            // at most one fall of 7.5 pixels below the top edge, at a new place across the width.
            if (before[i].centre().y > 540) {
                ++returns;
                ASSERT_TRUE(centre.y <= 7.5 && centre.x >= 0 && centre.x <= 960) << centre;
                ASSERT_LE(now[i].width(), 100);
            } else {
                ASSERT_EQ(centre.y, before[i].centre().y + 7.5);
            }
        }
        before = now;
    }
    // Six squares must return ten times each on average. Crossing 540 pixels takes 72 frames, so
    // 1500 frames leave ample room for it.
    EXPECT_GE(returns, 60);
}

TEST(game_over, confetti_larger_than_a_tiny_screen_still_starts_above_it) {
    test_setup tiny = after_run(100, 3);
    tiny.size = {32, 18};
    test_game result{tiny};
    result.step();
    // In the first frame a square's lower edge may touch the top of the screen but not pass it,
    // even at 32 by 18 pixels.
    for (const box& square : result.rectangles(gold)) EXPECT_LE(square.y2, 0);
}

TEST(game_over, only_a_release_leads_on_even_that_of_a_finger_held_since_the_run) {
    test_game result{after_run(40, 0)};
    // The screen sees a finger that is already down, with no press of its own before it.
    result.hold({5, 5});
    result.press_back();
    EXPECT_EQ(result.next_screen(), screen_id::game_over);
    result.release({5, 5});
    EXPECT_EQ(result.next_screen(), screen_id::level_select);
}

} // namespace
} // namespace kalombra
