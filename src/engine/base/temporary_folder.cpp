/*
 * Creates a uniquely named folder or throws, so a finished object has a folder to delete.
 */
#include "engine/base/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace nightlark {

TemporaryFolder::TemporaryFolder() : TemporaryFolder(std::filesystem::temp_directory_path()) {}

TemporaryFolder::TemporaryFolder(const std::string& parent) : _path(parent + "/nightlark-XXXXXX") {
    // mkdtemp overwrites the X's in place, so _path then holds the real name.
    if (!mkdtemp(_path.data())) {
        throw std::system_error(errno, std::generic_category(), _path);
    }
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports a failure here instead of throwing from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace nightlark
