/*
 * Ends a listener's subscription by clearing the flag it shares with the event.
 */
#include "engine/base/event.h"

namespace nightlark {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Otherwise the old listener would stay on its event with no handle left to cancel it.
        Cancel();
        _link = std::move(other._link);
    }
    return *this;
}

void Subscription::Cancel() {
    if (const auto link = std::exchange(_link, {}).lock()) {
        link->isListening = false;
    }
}

}  // namespace nightlark
