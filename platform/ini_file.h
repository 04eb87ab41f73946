#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace kalombra {

/// The entries of an INI file as they stood when this was made. The file is not kept open.
class ini_file {
public:
    /// A file that is missing or cannot be read has no entries.
    explicit ini_file(std::filesystem::path location);
    ~ini_file();

    /// None if the entry is missing or is not a number.
    std::optional<double> number(const std::string& section, const std::string& key) const;
    void set_number(const std::string& section, const std::string& key, int value);

    /// Writes all the entries back, and tells whether that worked. A file that could not be read is
    /// left alone, since whatever it holds would be lost.
    bool save() const;

private:
    struct parser;

    std::filesystem::path path;
    std::unique_ptr<parser> entries;
    bool was_read = false;
};

} // namespace kalombra
