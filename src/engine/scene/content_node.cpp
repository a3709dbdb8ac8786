#include "engine/scene/content_node.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace nightlark {
namespace {

// An alias can make a node its own descendant.
constexpr int DeepestNesting = 100;

void Convert(const YAML::Node& source, ContentNode& node, int depth) {
    if (depth > DeepestNesting) {
        node.Fail("nested too deep");
    }
    if (source.IsScalar()) {
        node.kind = ContentNode::Kind::Scalar;
        node.text = source.Scalar();
        return;
    }
    if (source.IsNull()) {
        return;
    }

    node.kind = source.IsMap() ? ContentNode::Kind::Map : ContentNode::Kind::List;
    node.children.reserve(source.size());
    for (const auto& entry : source) {
        ContentNode child{.file = node.file};
        if (source.IsMap()) {
            child.key = entry.first.Scalar();
            child.line = entry.first.Mark().line + 1;
            if (node.Find(child.key)) {
                child.Fail("the key is written twice");
            }
            Convert(entry.second, child, depth + 1);
        } else {
            child.line = entry.Mark().line + 1;
            Convert(entry, child, depth + 1);
        }
        node.children.push_back(std::move(child));
    }
}

}  // namespace

const ContentNode* ContentNode::Find(std::string_view childKey) const {
    const auto found = std::ranges::find(children, childKey, &ContentNode::key);
    return found == children.end() ? nullptr : &*found;
}

std::string ContentNode::Place() const {
    return fmt::format("{}:{}", *file, line);
}

void ContentNode::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}{}{}", Place(), key, key.empty() ? "" : ": ", problem));
}

ContentNode ParseContent(const std::string& yaml, const std::string& file) {
    ContentNode root{.file = std::make_shared<const std::string>(file), .line = 1};
    try {
        Convert(YAML::Load(yaml), root, 0);
    } catch (const YAML::Exception& error) {
        root.line = error.mark.line + 1;
        root.Fail("expected YAML: " + error.msg);
    }
    return root;
}

}  // namespace nightlark
