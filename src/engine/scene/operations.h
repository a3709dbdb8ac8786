// The operations that a component lets content call by name.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/fields.h"

namespace nightlark {

/// Passed to `Component::Offer` while one call is being bound; it keeps the operation asked for.
class Operations {
public:
    Operations(std::string_view wanted, std::optional<Field> argument)
        : _wanted(wanted), _argument(argument) {}

    void Add(std::string_view name, std::function<void()> operation) {
        if (name == _wanted && !_argument) {
            _bound = std::move(operation);
        }
    }

    /// An operation that takes the call's `with` value.
    template <class T>
    void Add(std::string_view name, std::function<void(const T&)> operation) {
        if (name == _wanted && _argument) {
            _bound = [operation, value = _argument->As<T>()] { operation(value); };
        }
    }

    const std::function<void()>& Bound() const { return _bound; }

private:
    std::string_view _wanted;
    std::optional<Field> _argument;
    std::function<void()> _bound;
};

}  // namespace nightlark
