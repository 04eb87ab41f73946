#pragma once

#include <filesystem>

namespace kalombra {

// The best result of each level. Every call opens the save file and closes it again. A value that
// is missing, or is no number within its range, reads as 0.

int file_get_percentage(const std::filesystem::path& save_file, int level);
int file_get_diamond(const std::filesystem::path& save_file, int level);

/// Stores what beats the stored values. Diamonds count only from a run that reached the finish.
void file_save_score(const std::filesystem::path& save_file, int level, int diamonds,
                     int percentage);

bool is_level_locked(const std::filesystem::path& save_file, int level);

} // namespace kalombra
