// What is wrong with the content, one line to a fault.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace nightlark::playtest {

/// Keeps each fault once, in the order found.
class Faults {
public:
    /// Runs a step, and notes the `ContentError` that ends it, if one does.
    void Attempt(const std::function<void()>& step);

    /// Notes a problem with an object or an asset, and where that was written.
    void Add(const auto& culprit, const std::string& problem) {
        Attempt([&] { culprit.Fail(problem); });
    }

    const std::vector<std::string>& All() const { return _lines; }

private:
    std::vector<std::string> _lines;
};

/// A point as content writes it.
std::string Written(Vec3 point);

}  // namespace nightlark::playtest
