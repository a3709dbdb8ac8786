/*
 * Reads and replaces whole files through POSIX calls, reporting failure in the return value. A
 * replacement is written to a draft beside the target, synced, closed and only then renamed, so
 * the target changes in one step.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace nightlark {
namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        // A write may take only part of the bytes, so the loop goes on with the rest; an
        // interrupted call is tried again.
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return fsync(file) == 0 ? std::error_code{} : LastError();
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return std::nullopt;
    }
    std::string bytes;
    char block[1 << 16];
    ssize_t count = 0;
    while ((count = read(file, block, sizeof block)) > 0) {
        bytes.append(block, count);
    }
    close(file);
    // The loop ends on 0 at the end of the file or -1 on an error, so a partly read file gives
    // nothing.
    return count == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

std::error_code ReplaceFile(const std::string& path, std::string_view bytes) {
    std::error_code ignored;  // a folder that cannot be made shows when the file is opened
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    const std::string draft = path + ".new";
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) {
        return LastError();
    }
    std::error_code error = WriteAndSync(file, bytes);
    // Closing can report a late write error, but an earlier error is kept as the first cause.
    if (close(file) != 0 && !error) {
        error = LastError();
    }
    if (!error && rename(draft.c_str(), path.c_str()) != 0) {
        error = LastError();
    }
    if (error) {
        unlink(draft.c_str());
    }
    return error;
}

}  // namespace nightlark
