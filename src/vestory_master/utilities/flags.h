// Enumerations whose members are the bits of a mask.
#pragma once

#include <limits>
#include <type_traits>

namespace nightlark::vestory {

template <class Flag>
requires std::is_enum_v<Flag>
constexpr Flag operator|(Flag a, Flag b) {
    return static_cast<Flag>(static_cast<int>(a) | static_cast<int>(b));
}

/// None of the bits of `flags` lies outside `mask`.
template <class Flag>
constexpr bool IsWithin(Flag flags, Flag mask) {
    return (static_cast<int>(flags) & ~static_cast<int>(mask)) == 0;
}

template <class Flag>
struct Masks {
    static constexpr Flag All = static_cast<Flag>(std::numeric_limits<int>::max());

    static constexpr Flag AllExcept(Flag mask) {
        return static_cast<Flag>(static_cast<int>(All) & ~static_cast<int>(mask));
    }
};

}  // namespace nightlark::vestory
