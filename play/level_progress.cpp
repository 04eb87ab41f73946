/*
 * Keeps each level's best percentage and diamond count in an ini file and derives from them which
 * levels are open. Reading and raising a record share one range check, so an out-of-range entry
 * counts as 0 and a better result can replace it.
 */
#include "play/level_progress.h"

#include "platform/ini_file.h"
#include "play/level_layout.h"
#include "play/run_state.h"

#include <string>

namespace kalombra {
namespace {

constexpr int levels_open_from_the_start = 5;
constexpr int percentage_to_open_next = 50;

struct section {
    const char* name;
    int highest;
};
constexpr section percentage_section{"percentage", full_percentage};
constexpr section diamond_section{"diamond", diamonds_per_level};

int best(const ini_file& file, const section& in, int level) {
    const double value = file.number(in.name, std::to_string(level)).value_or(0);
    // The range test precedes the cast because converting a double that does not fit an int is
    // undefined. NaN fails the comparisons and also gives 0.
    return value >= 0 && value <= in.highest ? static_cast<int>(value) : 0;
}

bool raise_best(ini_file& file, const section& in, int level, int value) {
    if (value <= best(file, in, level)) return false;
    file.set_number(in.name, std::to_string(level), value);
    return true;
}

} // namespace

int file_get_percentage(const std::filesystem::path& save_file, int level) {
    return best(ini_file{save_file}, percentage_section, level);
}

int file_get_diamond(const std::filesystem::path& save_file, int level) {
    return best(ini_file{save_file}, diamond_section, level);
}

void file_save_score(const std::filesystem::path& save_file, int level, int diamonds,
                     int percentage) {
    ini_file file{save_file};
    const bool more_diamonds =
        percentage == full_percentage && raise_best(file, diamond_section, level, diamonds);
    // Kept apart from more_diamonds because raise_best changes the file object: inside a single ||
    // it would be skipped whenever the diamonds had improved.
    const bool got_further = raise_best(file, percentage_section, level, percentage);

    // If this fails the old results are still whole, and the game plays on.
    if (more_diamonds || got_further) file.save();
}

bool is_level_locked(const std::filesystem::path& save_file, int level) {
    // Levels 1 to 5 are open without a look at the file; level 6 needs at least 50 in level 5.
    return level > levels_open_from_the_start &&
           file_get_percentage(save_file, level - 1) < percentage_to_open_next;
}

} // namespace kalombra
