/*
 * Collects the text of content errors line by line and formats points for the messages.
 */
#include "check/faults.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "engine/scene/content_node.h"

namespace nightlark::playtest {

void Faults::Attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const ContentError& error) {
        std::istringstream lines(error.what());
        for (std::string line; std::getline(lines, line);) {
            // A linear search in a vector, not a set, keeps the order in which faults were found.
            if (std::ranges::find(_lines, line) == _lines.end()) {
                _lines.push_back(line);
            }
        }
    }
}

std::string Written(Vec3 point) {
    return fmt::format("[{:.1f}, {:.1f}, {:.1f}]", point.x, point.y, point.z);
}

}  // namespace nightlark::playtest
