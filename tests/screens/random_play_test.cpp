/*
 * Feeds the real game random input for 40000 frames in each of seven window sizes and checks that
 * saved progress never drops. The monkey pushes key and touch events into an input queue and hands
 * over one frame's worth at a time. The test steps and draws with that, and reads the save file
 * back whenever the next screen has changed.
 */
#include "levels/all_levels.h"
#include "platform/input_queue.h"
#include "play/level_progress.h"
#include "screens/game.h"
#include "tools/headless/headless_machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kalombra {
namespace {

/// Two thumbs and a back key with no plan at all.
class monkey {
public:
    explicit monkey(extent reach) : window{reach} {}

    // Each pass has one chance in four of another touch, so three frames in four bring none and a
    // few bring several.
    frame_input next_frame() {
        while (one_in(4)) touch();
        if (one_in(700)) queue.back_key_down();
        if (one_in(10)) queue.back_key_up();
        return queue.next_frame();
    }

private:
    bool one_in(int times) { return dice.between(1, times) == 1; }

    void touch() {
        const pointer_id thumb{.finger = dice.between(0, 1)};
        // Up to five per cent outside the window on each side: at a width of 1920, x runs from -96
        // to 2016.
        const point at{window.width * dice.between(-5, 105) / 100,
                       window.height * dice.between(-5, 105) / 100};
        // The second draw is made only if the first fails, so 3 in 9 touches go down, 2 move and 4
        // go up. A move or an up may come with no down before it.
        if (one_in(3)) {
            queue.pointer_down(thumb, at);
        } else if (one_in(3)) {
            queue.pointer_moved(thumb, at);
        } else {
            queue.pointer_up(thumb, at);
        }
    }

    extent window;
    random_source dice{20261226};
    input_queue queue;
};

// Two entries a level, always in the same order, so two readings can be compared index by index.
std::vector<int> saved_values(const std::filesystem::path& file) {
    std::vector<int> values;
    for (int level = 1; level <= num_levels; ++level) {
        values.push_back(file_get_percentage(file, level));
        values.push_back(file_get_diamond(file, level));
    }
    return values;
}

class random_play : public testing::TestWithParam<extent> {};

TEST_P(random_play, breaks_nothing_and_never_lowers_a_saved_value) {
    headless_machine host{GetParam()};
    const std::filesystem::path file = host.data_folder() / "save_file.ini";
    for (int level = 2; level <= num_levels; ++level) {
        // Level 6 is given 2 and 100, level 7 is given 3 and 3. Level 1 and every fifth level get
        // no call.
        if (level % 5 != 0) file_save_score(file, level, level % 4, level % 2 == 0 ? 100 : 3);
    }

    monkey hands{host.window};
    std::optional<game> running;
    std::set<screen_id> visited;
    std::vector<int> before = saved_values(file);
    for (int frame = 0; frame < 40000; ++frame) {
        // A game that has quit is replaced on the same host, so the new one finds the same data
        // folder.
        if (!running || running->has_quit()) running.emplace(host, all_levels);
        // Taken before the step, which may change it.
        const screen_id shown = running->next_screen();
        visited.insert(shown);
        running->step(hands.next_frame());
        running->draw();
        if (running->next_screen() == shown) continue;

        const std::vector<int> now = saved_values(file);
        // Holds if every old value is less than or equal to the new one at its index.
        ASSERT_TRUE(std::ranges::equal(before, now, std::less_equal{})) << "in frame " << frame;
        before = now;
    }
    // The set counts a screen once however often it is shown, so the input must have led to four
    // different ones.
    EXPECT_EQ(visited.size(), 4);
}

INSTANTIATE_TEST_SUITE_P(screen_shapes, random_play,
                         testing::Values(extent{1920, 1080}, extent{1024, 768}, extent{3440, 1440},
                                         extent{600, 600}, extent{1080, 1920}, extent{80, 45},
                                         extent{2, 1}));

} // namespace
} // namespace kalombra
