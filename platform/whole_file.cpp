/*
 * Reads files whole and replaces them by way of a draft beside the old one. The draft is written
 * and flushed, then renamed over the target, and last the folder is flushed. A failure before the
 * rename leaves the old file as it was.
 */
#include "platform/whole_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

#include <unistd.h>

namespace kalombra {
namespace {

struct file_closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using open_file = std::unique_ptr<std::FILE, file_closer>;

bool write_to_disk(const std::filesystem::path& path, std::string_view contents) {
    open_file file{std::fopen(path.c_str(), "wb")};
    // The order matters: fflush hands the C buffer to the system, and only then can fsync force it
    // to disk. The first failure ends the chain. release() gives up ownership, so the file is
    // closed once and the result of closing it still counts.
    return file &&
           std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
           std::fclose(file.release()) == 0;
}

// A new name is on the disk only once the folder that holds it is.
void flush_folder(const std::filesystem::path& path) {
    if (const open_file folder{std::fopen(path.c_str(), "rb")}) fsync(fileno(folder.get()));
}

} // namespace

std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
    const open_file file{std::fopen(path.c_str(), "rb")};
    if (!file) return errno == ENOENT ? std::optional{std::string{}} : std::nullopt;

    std::string contents;
    std::array<char, BUFSIZ> buffer{};
    while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get())) {
        contents.append(buffer.data(), count);
    }
    // fread returns 0 both at the end and on an error. Without this test, a file cut short would
    // pass for a complete one.
    if (std::ferror(file.get()) != 0) return std::nullopt;
    return contents;
}

bool replace_whole_file(const std::filesystem::path& path, std::string_view contents) {
    // The draft lies in the same folder because rename cannot cross file systems.
    const std::filesystem::path draft = path.string() + ".tmp";
    if (!write_to_disk(draft, contents) || std::rename(draft.c_str(), path.c_str()) != 0) {
        unlink(draft.c_str());
        return false;
    }
    flush_folder(path.parent_path());
    return true;
}

} // namespace kalombra
