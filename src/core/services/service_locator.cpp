/*
 * Finds a service by the type of its interface and controls the order in which the owned ones are
 * destroyed.
 */
#include "core/services/service_locator.h"

#include <algorithm>

#include "engine/scene/application.h"

namespace nightlark {

ServiceLocator::~ServiceLocator() {
    // Popped one at a time, because a vector does not promise in which order it destroys its
    // elements.
    while (!_owned.empty()) {
        _owned.pop_back();
    }
}

ServiceLocator& ServiceLocator::Container() {
    return PerApplication<ServiceLocator>();
}

IService* ServiceLocator::Find(std::type_index type) const {
    // Searched from the end, since a replacement is appended and the earlier entry stays in the
    // list.
    const auto newest = std::find_if(_slots.rbegin(), _slots.rend(),
                                     [&](const auto& slot) { return slot.first == type; });
    return newest == _slots.rend() ? nullptr : newest->second;
}

}  // namespace nightlark
