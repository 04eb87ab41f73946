/*
 * Loads an INI file into a parser once, answers and changes entries in memory, and writes them to
 * disk only on saving.
 */
#include "platform/ini_file.h"

#include "platform/whole_file.h"

#include <SimpleIni.h>

#include <charconv>
#include <string_view>
#include <utility>

namespace kalombra {

struct ini_file::parser : CSimpleIniA {};

ini_file::ini_file(std::filesystem::path location)
    : path{std::move(location)}, entries{std::make_unique<parser>()} {
    entries->SetUnicode(); // which makes it skip a byte-order mark
    entries->SetSpaces(false);

    // The parser would stop at a zero byte and silently lose all that follows.
    const std::optional<std::string> text = read_whole_file(path);
    // Stays false if any of these checks fails, which later keeps `save` from touching the file.
    was_read = text && text->find('\0') == std::string::npos && entries->LoadData(*text) >= 0;
}

// Defined here because destroying the parser needs its complete type.
ini_file::~ini_file() = default;

std::optional<double> ini_file::number(const std::string& section, const std::string& key) const {
    // A missing entry gives empty text, which the conversion below reports as an error.
    const std::string_view text = entries->GetValue(section.c_str(), key.c_str(), "");
    const char* const end = text.data() + text.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12px" gives none rather than 12.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

void ini_file::set_number(const std::string& section, const std::string& key, int value) {
    entries->SetLongValue(section.c_str(), key.c_str(), value);
}

bool ini_file::save() const {
    std::string text;
    return was_read && entries->Save(text) >= 0 && replace_whole_file(path, text);
}

} // namespace kalombra
