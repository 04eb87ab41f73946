/*
 * Checks how blocks, bullets and the player meet, by running whole levels frame by frame and
 * reading back what was drawn. Placements are lane, row and kind; the field has nine lanes of 60
 * pixels from x 210, and the player starts in lane 4 at x 480. Blocks fall and bullets rise at 4
 * pixels a frame here, and a tap or a shot takes one frame, so most expected numbers follow from
 * counting frames. A change of speed or of the order of work within a frame therefore shifts many
 * of them at once.
 */
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace kalombra {
namespace {

using enum object_kind;

constexpr colour two_hit_frame = rgb(0x294F6D);
constexpr colour two_hit_core = rgb(0xD7E3EC);

// Judges by the sound of failure, so it can only be true in a run set up with the sound on.
bool was_hit(test_game& run) {
    return run.host.audio().is_playing(sound_effect::sound_game_over);
}

TEST(blocks, break_after_as_many_shots_as_their_kind_takes) {
    const struct {
        object_kind kind;
        int shots;
        bool hits_player;
    } cases[] = {
        {solid_block, 5, true},   {one_hit_block, 0, true},  {one_hit_block, 1, false},
        {two_hit_block, 1, true}, {two_hit_block, 2, false},
    };
    for (const auto& c : cases) {
        // The trace is the index of the case in the table.
        SCOPED_TRACE(&c - cases);
        test_game run{{.placements = {{4, 1, c.kind}}, .sound = true}};
        for (int i = 0; i < c.shots; ++i) run.shoot();
        run.wait(70);
        EXPECT_EQ(run.bullets(), 0); // by itself it would fly for 105 frames
        // Even with no shots this makes 70 + 60 = 130 frames, well past the 114th, in which a
        // block in row 1 hits.
        run.wait(60);
        EXPECT_EQ(was_hit(run), c.hits_player);
    }
}

TEST(blocks, a_two_hit_block_loses_its_frame_at_the_first_shot) {
    test_game run{{.placements = {{4, 1, two_hit_block}}}};
    run.shoot();
    run.wait(30);
    // The shot and the wait make 31 frames, which bring row 1 to y 30 to 90. The core lies 12
    // pixels inside the frame on each side.
    EXPECT_EQ(run.rectangles(two_hit_frame), (std::vector<box>{{450, 30, 510, 90}}));
    EXPECT_EQ(run.rectangles(two_hit_core), (std::vector<box>{{462, 42, 498, 78}}));

    run.frames_until([&] { return run.bullets() == 0; });
    EXPECT_TRUE(run.rectangles(two_hit_frame).empty());
    EXPECT_EQ(run.rectangles(two_hit_core).size(), 1);
}

TEST(blocks, a_bullet_is_spent_on_the_lowest_block_of_its_lane_and_passes_diamonds) {
    test_game run{{.placements = {{4, 3, one_hit_block},
                                  {3, 2, one_hit_block},
                                  {4, 2, one_hit_block},
                                  {4, 1, diamond}}}};
    run.shoot();
    run.wait(90);
    // Bullets are drawn in the same colour as one-hit blocks, so this list also shows that the
    // bullet is gone and did not go on to row 3.
    EXPECT_EQ(run.rectangles(light),
              (std::vector<box>{{450, 150, 510, 210}, {390, 210, 450, 270}}));
}

TEST(blocks, of_two_bullets_inside_it_a_block_takes_the_nearer_and_then_the_other) {
    // Both are already in row 7's lower half, at y 12 and 16, when its centre comes on the screen.
    test_game run{{.placements = {{4, 7, two_hit_block}}}};
    run.wait(4);
    run.shoot();
    run.shoot();
    run.frames_until([&] { return run.bullets() < 2; });
    EXPECT_EQ(run.rectangles(light), (std::vector<box>{{477, 6, 483, 18}}));
    // One frame spends one bullet on the block: the first took its frame, and the one left at y 12
    // takes the core a step later.
    run.step();
    EXPECT_EQ(run.bullets(), 0);
    EXPECT_TRUE(run.rectangles(two_hit_core).empty());
}

TEST(blocks, a_shot_is_lost_if_it_leaves_before_the_block_is_half_on_the_screen) {
    // Row 7's centre is on the top edge in the very frame in which a first-frame bullet is.
    for (const int frames_before_shot : {0, 1}) {
        test_game run{{.placements = {{4, 7, one_hit_block}}}};
        run.wait(frames_before_shot);
        run.shoot();
        run.wait(120);
        // After 121 frames row 7 stands at y 30 to 90, so a block that survived is in view, while
        // the bullet has left.
        EXPECT_EQ(run.rectangles(light).size(), frames_before_shot == 0 ? 1 : 0);
    }
}

TEST(blocks, close_their_lane_from_the_players_middle_to_its_feet) {
    // Row 1's lower edge is past the middle in the 114th frame, and its upper edge is past the feet
    // in the 133rd.
    const struct {
        int lane;
        int frame_of_step_left;
        bool hits;
    } cases[] = {{4, 114, false}, {4, 115, true}, {3, 132, true}, {3, 133, false}, {5, 120, false}};
    // Steps are applied before hits are tested. In frame 113 the lower edge is at 418 and in frame
    // 114 at 422, past the middle at 420, yet a step left in that very frame still escapes. The
    // upper edge is at 434 in frame 132 and at the feet, 438, in frame 133.
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        test_game run{{.placements = {{c.lane, 1, solid_block}}, .sound = true}};
        run.wait(c.frame_of_step_left - 1);
        run.tap_left();
        run.wait(20);
        EXPECT_EQ(was_hit(run), c.hits);
    }
}

TEST(blocks, a_hit_freezes_the_level_while_every_press_shoots) {
    test_game run{{.placements = {{0, 3, solid_block}, {8, 2, diamond}, {4, 1, one_hit_block}}}};
    run.wait(114);
    const std::vector<box> solids = run.rectangles(dark);
    const std::vector<box> diamonds = run.triangles(gold);

    run.tap_left();
    // The press was in the left margin, which would normally move the player to 420.
    EXPECT_EQ(run.player().x, 480);
    EXPECT_TRUE(run.rectangles(light).empty()); // the shot broke the block that hit

    run.tap_right();
    run.wait(27);
    EXPECT_EQ(run.bullets(), 1);
    EXPECT_EQ(run.rectangles(dark), solids);
    EXPECT_EQ(run.triangles(gold), diamonds);
    // The run stops after 113 falls of 4 pixels, 452 of 1740, which is 25.98 percent and is cut to
    // 25.
    EXPECT_TRUE(run.shows("25%"));
    // The two taps and the wait use 29 of the 30 frames of contact, so the count starts with the
    // frame that saves.
    EXPECT_EQ(run.frames_until(screen_id::game_over), 113);
}

TEST(blocks, a_bullet_flies_on_through_the_freeze_and_the_end_of_the_run) {
    test_game run{{.placements = {{4, 1, solid_block}}}};
    run.wait(100);
    run.tap_left();
    run.shoot();
    run.tap_right();
    run.wait(60);
    // The shot came from lane 3 in frame 102 and has risen 62 times by frame 163: 420 - 62 * 4 =
    // 172, the centre of this box.
    EXPECT_EQ(run.rectangles(light), (std::vector<box>{{417, 166, 423, 178}}));
    EXPECT_TRUE(exists(run.save_file()));
}

TEST(blocks, those_in_sight_drop_away_after_the_run_and_the_others_stay_unseen) {
    test_game run{{.placements = {{0, 9, solid_block}, {8, 2, diamond}, {4, 1, solid_block}}}};
    // The hit in frame 114 and 30 frames of contact end here, so the next step is the first of the
    // drop.
    run.wait(144);
    const double before = run.rectangles(dark).at(0).y1;
    const std::vector<box> diamonds = run.triangles(gold);
    run.step();
    const double drop = run.rectangles(dark).at(0).y1 - before;
    // Faster than the 4 pixels a frame of the normal fall.
    EXPECT_TRUE(drop >= 6 && drop <= 10) << drop;

    run.wait(40); // row 9 is by now half way down the screen
    EXPECT_TRUE(run.rectangles(dark).empty());
    EXPECT_EQ(run.triangles(gold), diamonds);
}

} // namespace
} // namespace kalombra
