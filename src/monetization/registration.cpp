#include "monetization/registration.h"

#include "engine/scene/registry.h"
#include "monetization/event_sender.h"

namespace nightlark {

void RegisterMonetization(Registry& registry) {
    registry.AddComponents<EventSender>();
}

}  // namespace nightlark
