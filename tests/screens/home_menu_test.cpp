/*
 * Checks the title, the play button, the sound switch and the back key on the first menu. Both
 * controls act when the finger lifts and go by where it lifts, not by where it went down. The
 * button then runs an animation before the level select opens, so the tests wait for frames after
 * a release. The sound is off unless a test turns it on.
 */
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace kalombra {
namespace {

constexpr point on_button{480, 270};
constexpr point beside_button{560, 200}; // inside its square, outside its triangle
constexpr point on_switch{900, 520};

TEST(home_menu, the_title_slides_to_the_bottom_edge_in_64_frames_and_stays) {
    // An odd size shows whether the title lands exactly on the edge, with no rounding left over.
    test_game home{{.first = screen_id::home_menu, .size = {1366, 769}}};
    const auto title_y = [&] { return home.text("KALOMBRA #VEX #DUNIPPO").area.y1; };
    EXPECT_EQ(home.frames_until([&] { return title_y() >= 769; }), 64);
    home.wait(10);
    EXPECT_EQ(title_y(), 769);
}

TEST(home_menu, the_play_button_turns_to_point_up_and_rises_off_the_screen) {
    test_game home{{.first = screen_id::home_menu}};
    // The sound has to be on for the button's click to be recorded.
    home.tap(on_switch);
    home.press(on_button);
    EXPECT_EQ(home.triangles(rgb(0x8AADCA)), (std::vector<box>{{385.5, 175.5, 574.5, 364.5}}));

    home.release(on_button);
    home.wait(44);
    // The button is the first mark drawn, so its corners can be read from the front of the list.
    const triangle turned = home.host.graphics().marks.front().corners;
    EXPECT_NEAR(turned.x2, 480, 1e-6);
    EXPECT_NEAR(turned.y2, 175.5, 1e-6);
    // One click in all for the two taps.
    EXPECT_EQ(home.host.audio().played, std::vector{sound_effect::sound_click});
    EXPECT_EQ(home.frames_until(screen_id::level_select), 52);
}

TEST(home_menu, the_play_button_goes_by_where_the_finger_lifts) {
    const struct {
        point from;
        point to;
        screen_id leads_to;
    } slides[] = {
        {on_button, beside_button, screen_id::home_menu},
        {beside_button, on_button, screen_id::level_select},
    };
    for (const auto& slide : slides) {
        test_game home{{.first = screen_id::home_menu}};
        home.press(slide.from);
        home.release(slide.to);
        // Longer than the 1 + 44 + 52 = 97 frames the button needs from release to level select,
        // so a button that had been set off would have left the menu by now.
        home.wait(120);
        EXPECT_EQ(home.next_screen(), slide.leads_to);
        EXPECT_TRUE(home.host.audio().played.empty());
    }
}

TEST(home_menu, a_release_strictly_inside_the_corner_switches_the_sound) {
    test_game home{{.first = screen_id::home_menu}};
    // The first two taps lie exactly on the corner's borders, x 768 and y 499.5, which do not
    // count. The third presses the switch but lifts elsewhere.
    home.tap({768, 520});
    home.tap({900, 499.5});
    home.press(on_switch);
    home.release({10, 10});
    EXPECT_TRUE(home.shows("SOUND: OFF"));

    home.press({10, 10});
    // One pixel inside the left border is enough, although the press was far away.
    home.release({769, 500});
    EXPECT_TRUE(home.shows("SOUND: ON"));
    home.tap(on_switch);
    EXPECT_TRUE(home.shows("SOUND: OFF"));
}

TEST(home_menu, coming_back_turns_the_sound_off_and_the_level_select_to_level_1) {
    test_game game{{.first = screen_id::level_select, .level = 12, .sound = true}};
    game.press_back();
    game.tap(on_button);
    EXPECT_TRUE(game.shows("SOUND: OFF"));
    game.frames_until(screen_id::level_select);
    // The wait ends once the next screen is chosen, so one more frame is needed to see it drawn.
    game.step();
    EXPECT_TRUE(game.shows("1"));
}

TEST(home_menu, each_press_of_the_back_key_goes_back_one_screen_however_long_it_is_held) {
    test_game game;
    // The run leads to the level select, that to the menu, and that out of the game.
    for (const screen_id next : {screen_id::level_select, screen_id::home_menu, screen_id::quit}) {
        game.press_back();
        // These frames belong to a press already used up, so they must not go back further.
        for (int i = 0; i < 5; ++i) game.step({.back_held = true});
        EXPECT_EQ(game.next_screen(), next);
    }
}

} // namespace
} // namespace kalombra
