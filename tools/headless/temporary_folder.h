#pragma once

#include <filesystem>

namespace kalombra {

/// A new, empty folder that is removed again with all that is in it.
class temporary_folder {
public:
    temporary_folder();
    temporary_folder(const temporary_folder&) = delete;
    temporary_folder& operator=(const temporary_folder&) = delete;
    ~temporary_folder();

    const std::filesystem::path path;
};

} // namespace kalombra
