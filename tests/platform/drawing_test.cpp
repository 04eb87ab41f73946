/*
 * Draws with the real canvas into a surface in memory and then reads the pixels back. The fixture
 * clears the canvas to black and the tests draw mostly in white, so that one colour channel is
 * enough to measure by. Tests either look at single pixels, for seams and shades, or take the box
 * around everything bright, for the place and size of text. The surface, the renderer and the
 * canvas build on one another in that order.
 */
#include "platform/sdl/sdl_canvas.h"
#include "play/draw_diamond.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kalombra {
namespace {

constexpr colour black = rgb(0x000000);
constexpr colour white = rgb(0xFFFFFF);

/// The real canvas on SDL's own renderer, which draws into memory.
class drawing : public testing::Test {
protected:
    static constexpr int width = 1024;
    static constexpr int height = 768;

    drawing() { target.clear({width, height}, black); }

    int brightness(int x, int y) {
        // SDL may hold drawing commands back in a batch; without the flush the surface could still
        // lack the latest ones.
        SDL_RenderFlush(renderer.get());
        // The format puts red first in memory, and red stands for the brightness of a grey. Rows
        // are pitch bytes apart, which need not be 4 * width.
        return static_cast<const Uint8*>(surface->pixels)[y * surface->pitch + 4 * x];
    }

    box inked_area() {
        // Starts inside out, so that the first bright pixel sets all four sides. If there is none,
        // the width stays at -1024, which the test of fading relies on.
        box ink{width, height, 0, 0};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (brightness(x, y) < 128) continue;
                // The far sides lie one past the last bright pixel: a single one at (5, 7) gives
                // {5, 7, 6, 8}.
                ink = {std::min<double>(ink.x1, x), std::min<double>(ink.y1, y),
                       std::max<double>(ink.x2, x + 1), std::max<double>(ink.y2, y + 1)};
            }
        }
        return ink;
    }

    // The order of these three members matters: each is built from the one before, and they are
    // destroyed in reverse.
    surface_handle surface{
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)};
    renderer_handle renderer{SDL_CreateSoftwareRenderer(surface.get())};
    sdl_canvas target{*renderer, ASSET_FOLDER};
};

TEST_F(drawing, a_falling_wall_shows_no_seam_where_a_lane_is_no_whole_number_of_pixels) {
    std::vector<placement> wall;
    for (int row = 1; row <= 40; ++row) wall.push_back({0, row, object_kind::solid_block});
    test_game run{{.size = {width, height}, .placements = wall, .finish_row = 50, .level = 2}};
    run.wait(140); // until it fills the lane

    for (int frame = 0; frame < 300; ++frame) {
        run.step();
        // Only this column is read, so only it is blacked out. The blocks that the game recorded
        // are then painted white, and a gap between two of them would let the black through.
        target.fill_rectangle({170, 0, 171, height}, black);
        for (const mark& each : run.host.graphics().marks) {
            if (each.fill == dark) target.fill_rectangle(each.area, white);
        }
        // Stops at the first dark pixel; going on could report up to 300 * 768 of them.
        for (int y = 0; y < height; ++y) ASSERT_EQ(brightness(170, y), 255) << frame << ", " << y;
    }
}

TEST_F(drawing, a_diamond_has_no_seam_between_its_halves) {
    draw_diamond(target, {100.3, 100.3, 185.6, 185.6}, white);
    // The middle of the diamond is at (100.3 + 185.6) / 2 = 142.95 both ways. Column 143 runs
    // right beside the upright centre line and these rows cross the level one.
    for (int y = 125; y < 160; ++y) EXPECT_EQ(brightness(143, y), 255) << y;
}

TEST_F(drawing, a_slanted_edge_is_smooth_whichever_way_it_faces) {
    for (int degrees = 1; degrees < 360; degrees += 2) { // no edge is level or upright at these
        const auto turned = [angle = radians(degrees)](point p) {
            // Turns about the origin, then moves to a centre that is off the pixel grid. The
            // farthest corner is about 283 away, so the triangle stays within the 600 x 600 pixels
            // searched below.
            return point{300.3 + p.x * std::cos(angle) - p.y * std::sin(angle),
                         300.6 + p.x * std::sin(angle) + p.y * std::cos(angle)};
        };
        target.clear({width, height}, black);
        target.fill_triangle(triangle{-200, -200, 200, 0, -200, 200}.transformed(turned), white);

        // One jagged edge alone would go straight from black to white 400 times or more. Smooth
        // ones do so only where they happen to pass through the centre of a pixel.
        int hard_steps = 0;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 600; ++x) {
                const int here = brightness(x, y);
                if (std::abs(brightness(x + 1, y) - here) > 250) ++hard_steps;
                if (std::abs(brightness(x, y + 1) - here) > 250) ++hard_steps;
            }
        }
        EXPECT_LT(hard_steps, 100) << degrees;
    }
}

TEST_F(drawing, numbers_and_verdicts_are_centred_by_what_the_eye_sees) {
    for (const char* text : {"1", "27", "FAIL", "GOLD!"}) {
        SCOPED_TRACE(text);
        target.clear({width, height}, black);
        target.load_font(300)->draw(text, {512, 384},
                                    {white, horizontal::centre, vertical::middle});
        const box ink = inked_area();
        EXPECT_NEAR(ink.centre().x, 512, 2);
        EXPECT_NEAR(ink.centre().y, 384, 4);
        EXPECT_NEAR(ink.height(), 210, 12); // capitals are seven tenths of an em
    }
}

TEST_F(drawing, the_title_breaks_into_three_lines_that_stay_below_the_play_button) {
    // The size is a tenth of the height, as on the menu. Three lines of 76.8 come to about 230 and
    // two to about 154, so a height over 200 tells them apart.
    target.load_font(76.8)->draw("KALOMBRA #VEX #DUNIPPO", {0, height},
                                 {white, horizontal::left, vertical::bottom});
    const box ink = inked_area();
    EXPECT_GT(ink.y1, 519);
    EXPECT_GT(ink.height(), 200);
    EXPECT_LT(ink.y2, height);
}

TEST_F(drawing, a_text_in_the_right_corner_stays_on_the_screen_and_can_fade) {
    const std::unique_ptr<font> lettering = target.load_font(64);
    lettering->draw("98%", {width, 0}, {white, horizontal::right, vertical::top, 0.4});
    // White at 0.4 over black is about 102, under the 128 that counts as ink, so the area stays
    // inside out.
    EXPECT_LT(inked_area().width(), 0); // nothing is half as bright as white

    lettering->draw("98%", {width, 0}, {white, horizontal::right, vertical::top});
    const box ink = inked_area();
    EXPECT_NEAR(ink.x2, width - 4, 3);
    EXPECT_NEAR(ink.y1, 18, 6);
}

TEST_F(drawing, the_padlock_dims_the_whole_level_box_but_lets_the_number_through) {
    target.clear({width, height}, white);
    target.load_picture(picture_id::lock_image, {400, 400})->draw({100, 100, 500, 500});
    // A corner and the centre have to be equally dim, so the shade covers the whole box.
    EXPECT_NEAR(brightness(101, 101), 120, 30);
    EXPECT_NEAR(brightness(300, 300), 120, 30);
    EXPECT_GT(brightness(420, 460), 200); // the lock's body
}

TEST_F(drawing, a_screen_of_another_shape_is_scaled_to_fit_and_nothing_spills_over) {
    target.clear({2048, 1024}, black);
    target.fill_rectangle({1024, -500, 3000, 3000}, white);
    // 2048 x 1024 fits at half size as 1024 x 512, which leaves bands of (768 - 512) / 2 = 128
    // above and below. The rectangle reaches beyond the screen on three sides and has to be cut
    // off at those bands.
    EXPECT_EQ(inked_area(), (box{512, 128, 1024, 640}));
}

} // namespace
} // namespace kalombra
