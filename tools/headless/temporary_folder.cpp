/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it in the
 * destructor.
 */
#include "tools/headless/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace kalombra {
namespace {

std::filesystem::path make_unique_folder() {
    std::string name = std::filesystem::temp_directory_path() / "kalombra-XXXXXX";
    // mkdtemp writes the chosen name over the six X's, so name holds the real path afterwards.
    if (mkdtemp(name.data()) == nullptr) {
        throw std::system_error{errno, std::generic_category(), name};
    }
    return name;
}

} // namespace

temporary_folder::temporary_folder() : path{make_unique_folder()} {}

temporary_folder::~temporary_folder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace kalombra
