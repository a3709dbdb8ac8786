// A new, empty folder that is deleted with everything in it.
#pragma once

#include <string>

namespace nightlark {

class TemporaryFolder {
public:
    /// Among the system's temporary files.
    TemporaryFolder();
    explicit TemporaryFolder(const std::string& parent);
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace nightlark
