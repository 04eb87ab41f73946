/*
 * Feeds the clock made-up times, so that an hour passes without any waiting.
 */
#include "platform/frame_clock.h"

#include <gtest/gtest.h>

namespace kalombra {
namespace {

using namespace std::chrono_literals;

constexpr frame_clock::time_point start{1h};

TEST(frame_clock, an_hour_has_216000_frames_however_late_each_sleep_ends) {
    // 20000us is longer than a frame of about 16667us, so some calls have to hand out more than
    // one.
    for (const auto lateness : {0us, 900us, 20000us}) {
        frame_clock clock{start};
        int frames = 0;
        for (auto now = start; now < start + 1h; now = clock.next_frame_time() + lateness) {
            const int due = clock.take_due_frames(now);
            ASSERT_GT(due, 0) << "woke for nothing";
            frames += due;
        }
        EXPECT_NEAR(frames, 216000, 1);
    }
}

TEST(frame_clock, a_stall_is_not_made_up_for) {
    frame_clock clock{start};
    EXPECT_EQ(clock.take_due_frames(start), 1);
    // Two seconds are worth 120 frames, but only 3 are given. The next is due a full frame after
    // the stall, at about 2016.7ms.
    EXPECT_EQ(clock.take_due_frames(start + 2s), 3);
    EXPECT_EQ(clock.take_due_frames(start + 2016ms), 0);
    EXPECT_EQ(clock.take_due_frames(start + 2017ms), 1);
}

} // namespace
} // namespace kalombra
