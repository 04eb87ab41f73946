#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kalombra {

/// A file's contents: empty if there is no such file, and none if it is there but cannot be read.
std::optional<std::string> read_whole_file(const std::filesystem::path& path);

/// Replaces a file in one step. Whatever goes wrong, a kill or a power cut included, the file is
/// afterwards either all new or all old. Tells whether it is new.
bool replace_whole_file(const std::filesystem::path& path, std::string_view contents);

} // namespace kalombra
