/*
 * Checks the rules by which scores are read from and merged into the save file, and that the file
 * survives a save that goes wrong. The simple tests write text, call the functions and compare
 * values or the exact bytes. The failure tests save from a child process, because the limits,
 * signals and user they change must not stay with the test program. The parent then checks that
 * the old contents are still there.
 */
#include "platform/whole_file.h"
#include "play/level_progress.h"
#include "tools/headless/temporary_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

namespace kalombra {
namespace {

using std::filesystem::perms;
using namespace std::string_literals;

class level_progress : public testing::Test {
protected:
    // The stream is a temporary, so the file is flushed and closed before the next statement.
    // Binary mode keeps line ends as given.
    void write(const std::string& text) const { std::ofstream{file, std::ios::binary} << text; }
    std::string contents() const { return read_whole_file(file).value(); }

    // For a child process: saves a new best once `hinder` has made that hard, and exits cleanly.
    [[noreturn]] void save_despite(void (*hinder)()) const {
        // Order matters, as the hindrance has to be in force when the save starts. Leaving by
        // _exit runs no destructors, so the child does not tear down the fixture it shares with
        // its parent.
        hinder();
        file_save_score(file, 2, 3, 100);
        _exit(0);
    }

    temporary_folder folder;
    // Declared after the folder because its initialiser uses the folder's path.
    std::filesystem::path file = folder.path / "save_file.ini";
};

constexpr const char* old_progress = "[percentage]\n1=100\n2=40\n[diamond]\n1=3\n";

// Leaves with code 1 if the switch fails, so that a test expecting code 0 cannot pass while still
// running as root.
void give_up_root() {
    constexpr uid_t nobody = 65534; // root would be let into any file
    if (geteuid() == 0 && seteuid(nobody) != 0) _exit(1);
}

// Writing a file beyond ten bytes raises SIGXFSZ, which kills the process by default. The core
// limit of zero keeps that death from leaving a dump.
void die_after_ten_bytes() {
    const rlimit no_core{0, 0};
    const rlimit ten_bytes{10, 10};
    setrlimit(RLIMIT_CORE, &no_core);
    setrlimit(RLIMIT_FSIZE, &ten_bytes);
}

// With the signal ignored, the write that crosses the limit returns an error instead, which the
// save meets as it would a full disk.
void fill_disk_after_ten_bytes() {
    std::signal(SIGXFSZ, SIG_IGN);
    die_after_ten_bytes();
}

TEST_F(level_progress, keeps_the_best_percentage_and_the_best_diamonds_of_a_finished_run) {
    const struct {
        int diamonds;
        int percentage;
        int best_diamonds;
        int best_percentage;
    } runs[] = {
        {0, 37, 0, 37},   {0, 20, 0, 37},  {3, 97, 0, 97},   {2, 100, 2, 100},
        {1, 100, 2, 100}, {3, 60, 2, 100}, {3, 100, 3, 100},
    };
    // All rows save to one file, so each expectation builds on the rows before it. After 97
    // percent with three diamonds the diamonds stay at 0, because only a run of 100 percent counts
    // them.
    for (const auto& run : runs) {
        SCOPED_TRACE(&run - runs);
        file_save_score(file, 12, run.diamonds, run.percentage);
        EXPECT_EQ(file_get_diamond(file, 12), run.best_diamonds);
        EXPECT_EQ(file_get_percentage(file, 12), run.best_percentage);
    }
    EXPECT_EQ(file_get_percentage(file, 1), 0);
}

TEST_F(level_progress, writes_only_what_beats_the_file) {
    file_save_score(file, 7, 0, 100);
    // No diamonds beat nothing, so no section is written for them.
    EXPECT_EQ(contents(), "[percentage]\n7=100\n");

    write("[percentage]\n7 = 100.0\n");
    file_save_score(file, 7, 0, 100);
    // Equal is not better: the odd spacing and the decimals would be lost if the file were
    // rewritten.
    EXPECT_EQ(contents(), "[percentage]\n7 = 100.0\n");
}

TEST_F(level_progress, a_level_opens_at_half_of_the_one_before) {
    // With an empty file the first five levels are open.
    EXPECT_FALSE(is_level_locked(file, 5));
    EXPECT_TRUE(is_level_locked(file, 6));

    write("[percentage]\n5=49\n6=50\n");
    EXPECT_TRUE(is_level_locked(file, 6));
    // Only the level directly before counts: 7 is open through the 50 of level 6, even though 6
    // itself is locked.
    EXPECT_FALSE(is_level_locked(file, 7));
    EXPECT_TRUE(is_level_locked(file, 8));
}

TEST_F(level_progress, a_bad_value_reads_as_zero_and_spoils_no_other) {
    for (const std::string bad : {"abc", "nan", "inf", "1e999", "-5", "250", "37abc", ""}) {
        SCOPED_TRACE(bad);
        write("[percentage]\n1=" + bad + "\n2=64\n[diamond]\n1=4\n2=1\n");
        EXPECT_EQ(file_get_percentage(file, 1), 0);
        // Four diamonds are also out of range, as a level has three.
        EXPECT_EQ(file_get_diamond(file, 1), 0);

        file_save_score(file, 1, 0, 12);
        EXPECT_EQ(file_get_percentage(file, 1), 12);
        EXPECT_EQ(file_get_percentage(file, 2), 64);
        EXPECT_EQ(file_get_diamond(file, 2), 1);
    }
}

TEST_F(level_progress, reads_what_other_editors_write) {
    for (const char* text : {"[percentage]\n3=37", "[percentage]\n3 = 37.0\n",
                             "[percentage]\r\n3=37\r\n", "\xEF\xBB\xBF[percentage]\n3=37\n"}) {
        SCOPED_TRACE(text);
        write(text);
        EXPECT_EQ(file_get_percentage(file, 3), 37);
        // Saving another level rewrites the file, which must carry the old value over whatever its
        // form.
        file_save_score(file, 4, 0, 10);
        EXPECT_EQ(file_get_percentage(file, 3), 37);
    }
}

TEST_F(level_progress, a_kill_in_the_middle_of_saving_leaves_the_old_file_whole) {
    write(old_progress);
    EXPECT_EXIT(save_despite(die_after_ten_bytes), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(contents(), old_progress);

    // A later save must work in the folder as the killed one left it.
    file_save_score(file, 2, 0, 41);
    EXPECT_EQ(file_get_percentage(file, 2), 41);
}

TEST_F(level_progress, a_full_disk_or_a_read_only_folder_leaves_it_whole_and_the_game_running) {
    write(old_progress);
    EXPECT_EXIT(save_despite(fill_disk_after_ten_bytes), testing::ExitedWithCode(0), "");
    EXPECT_EQ(contents(), old_progress);

    // Root could write here despite these permissions, so the child gives up root first.
    permissions(folder.path, perms{0555});
    EXPECT_EXIT(save_despite(give_up_root), testing::ExitedWithCode(0), "");
    permissions(folder.path, perms::owner_all);
    EXPECT_EQ(contents(), old_progress);
}

TEST_F(level_progress, a_file_that_cannot_be_read_is_not_replaced) {
    write(old_progress);
    // The child may change the folder freely, so nothing but the unreadable file itself can make
    // it hold back.
    permissions(folder.path, perms::all);
    permissions(file, perms::none);
    EXPECT_EXIT(save_despite(give_up_root), testing::ExitedWithCode(0), "");
    permissions(file, perms::owner_all);
    EXPECT_EQ(contents(), old_progress);

    // The suffix keeps the zero bytes; as a plain C string the literal would end at the first.
    const std::string damaged = "\0\0\0"s + old_progress;
    write(damaged);
    file_save_score(file, 2, 3, 100);
    EXPECT_EQ(contents(), damaged);
}

} // namespace
} // namespace kalombra
