/*
 * Stores the listed state names as `AnimatorId` hashes, so watching compares numbers; an empty
 * list matches every state.
 */
#include "engine/animation/state_behaviour.h"

#include <algorithm>

#include "engine/animation/animator_controller.h"

namespace nightlark {

void StateBehaviour::Describe(Fields& fields) {
    std::vector<std::string> states;
    fields.Optional("states", states);
    std::ranges::transform(states, std::back_inserter(_stateIds), AnimatorId);
}

bool StateBehaviour::Watches(int stateId) const {
    return _stateIds.empty() || std::ranges::count(_stateIds, stateId) > 0;
}

}  // namespace nightlark
