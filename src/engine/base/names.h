// The names of types and of enumerators, exactly as the source spells them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace nightlark {

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

namespace detail {

/// Cuts the enumerator out of the compiler's signature of this function. A value without an
/// enumerator is printed as a cast, and gives the empty text.
template <auto Value>
constexpr std::string_view EnumeratorName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("Value = "));
    name = name.substr(0, name.find_first_of(";]"));
    name.remove_prefix(name.rfind(':') + 1);
    return name.find(')') == std::string_view::npos ? name : std::string_view{};
}

template <class Enum, std::size_t... Values>
constexpr auto EnumeratorNames(std::index_sequence<Values...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}

}  // namespace detail

/// The enumerators of a scoped enumeration by value, from 0 to 39; a gap is the empty text.
template <class Enum>
std::span<const std::string_view> EnumNames() {
    static constexpr auto Names = detail::EnumeratorNames<Enum>(std::make_index_sequence<40>{});
    return Names;
}

template <class Enum>
std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<Enum>().size() ? EnumNames<Enum>()[index] : std::string_view{};
}

std::optional<std::size_t> IndexOfName(std::span<const std::string_view> names,
                                       std::string_view name);

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto index = IndexOfName(EnumNames<Enum>(), name);
    return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
}

}  // namespace nightlark
