// The parsed form of a content file, in which every value knows its file and line.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nightlark {

/// A fault in the content. The programs print it and stop; `playtest check` collects them.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ContentNode {
    enum class Kind { Empty, Scalar, List, Map };

    Kind kind = Kind::Empty;
    std::string key;                    // when the parent is a map
    std::string text;                   // of a scalar
    std::vector<ContentNode> children;  // of a list or a map, in the file's order
    std::shared_ptr<const std::string> file;
    int line = 0;

    const ContentNode* Find(std::string_view childKey) const;
    /// "file:line"
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;
};

ContentNode ParseContent(const std::string& yaml, const std::string& file);

}  // namespace nightlark
