// `playtest check`: finds every fault in the content.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "options.h"

namespace nightlark::playtest {

/// Prints each fault once, as it is found.
class Faults {
public:
    void Add(const std::string& fault);
    /// Runs a step, and notes the `ContentError` that ends it, if one does.
    void Attempt(const std::function<void()>& step);
    std::size_t Count() const { return _seen.size(); }

private:
    std::set<std::string> _seen;
};

/// True when there is no fault.
bool Check(const Options& options);

}  // namespace nightlark::playtest
