/*
 * Makes type names readable and finds names in a list.
 */
#include "engine/base/names.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace nightlark {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

std::optional<std::size_t> IndexOfName(std::span<const std::string_view> names,
                                       std::string_view name) {
    const auto found = std::ranges::find(names, name);
    // Gaps in an enumeration are listed as empty texts, so an empty name must not match one.
    if (name.empty() || found == names.end()) {
        return std::nullopt;
    }
    return found - names.begin();
}

}  // namespace nightlark
